#pragma once
// The small dialog that gives coins for a rewarded video, opened where no paid shop is offered.
// Game time stands still while it is open; a watched video starts the advert cool-down.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/GameHold.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class AddDiamondDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/AddDiamondDialog";
    // Coins for one watched video, and the seconds before the next video may be offered.
    static constexpr int VIDEO_COINS = 100;
    static constexpr float COOL_DOWN_SECONDS = 120;

    Engine::Ref<Engine::Text> txtNum;
    Engine::Ref<Engine::Button> OkBtn;
    Engine::Ref<Engine::Button> CancelBtn;

    // Overlays the dimmer and the dialog on the launcher's stack.
    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIShowArgs();
    void OnUIClose() override;
    bool OnBackKey() override;

    void BtnOk();
    void BtnCancel();

    static void Register();

protected:
    void OnCreated() override;

private:
    GameHold frozen{GameHold::Stops::Time};
};

}  // namespace UI
