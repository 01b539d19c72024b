#pragma once
// The full-screen list of every level, opened from the home screen, the level screen and the
// settings dialog. Each time it is shown it lists the level module's records afresh and opens at
// the level the player is on.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui_framework/scroll/SimpleScroller.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"
#include "ui_framework/stack/UIMod.h"

namespace UI {

class LevelBoard : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    Engine::Ref<Engine::Button> btnBack;
    Engine::Ref<SimpleScroller> scrollerLevel;

    // Covers `stack` with "UI/LevelBoard"; null (logged) when the template is missing.
    static KUI::UIGroupRef Show(KUI::UIMod& stack);

    void OnUIShow(const KUI::UIArgs& args) override;
    // The back key goes back as the back button does.
    bool OnBackKey() override;

    // The list's and the cell's types too.
    static void Register();

protected:
    void OnCreated() override;

private:
    void GoBack();
};

}  // namespace UI
