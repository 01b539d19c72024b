#pragma once
// The extra bottle sold during play, when the player taps the level screen's bottle button with
// no bottle props left: for coins, or for a rewarded video when one is ready. One extra bottle per
// level: once one was taken, both buttons do nothing.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class BuyBottleDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/BuyBottleDialog";

    Engine::Ref<Engine::Button> useCoinBtn;
    Engine::Ref<Engine::Button> adsBtn;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Text> txtPrice;

    // Overlays the dimmer and the dialog on the launcher's stack.
    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    // The back key closes the offer as its close button does.
    bool OnBackKey() override;

    void BuyBottlebyCoin();
    void WatchAds();

    static void Register();

protected:
    void OnCreated() override;
};

}  // namespace UI
