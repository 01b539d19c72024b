#pragma once
// The offer of one extra empty bottle before play starts: for a free rewarded video while free
// bottles are left and a video is ready, else for coins; or the player declines and plays on. The
// level clock stands still while it is open. Which of the two offers it makes is decided once,
// when the dialog object is made.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/GameHold.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class AddBottleDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/AddBottleDialog";

    // From the opening argument: the buttons also show the level screen.
    bool isShow = false;
    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> TimesInfo;
    Engine::Ref<Engine::Text> BottlePrice;
    Engine::Ref<Engine::Button> BtnAddBottle;
    Engine::Ref<Engine::Button> BtnPlay;
    Engine::Ref<Engine::Button> BtnBuyBottle;
    // Button labels.

    // Overlays the dimmer and the dialog on the launcher's stack.
    static void Show(bool isShow);

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIShowArgs(bool show);

    // The free bottle for a video; the free count is spent before the video plays.
    void OnAddBottleClick();
    // No bottle this level.
    void OnPlayClick();
    // The back key declines the offer and plays on, as "Just Play" does.
    bool OnBackKey() override;
    // The bottle for coins.
    void OnBuyBtnClick();

    static void Register();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowLevelScreenIfAsked() const;

    GameHold clockStopped{GameHold::Stops::LevelClock};
};

}  // namespace UI
