#pragma once
// Sells the time-limited gift pack with the time left on its 48-hour offer. Opening it starts
// the offer's clock if nothing started it before.
#include <optional>

#include "client/modules/Listeners.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/pay/IAPProduct.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class TimeLimitGiftDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/TimeLimitGiftDialog";
    static constexpr const char* OVER_TEXT = "00:00:00";

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::Text> txtTime;
    Engine::Ref<Engine::Text> FirstGift_Coin;
    Engine::Ref<Engine::Text> FirstGift_Item_1;
    Engine::Ref<Engine::Text> FirstGift_Item_2;
    Engine::Ref<Engine::Text> FirstGift_Item_3;
    Engine::Ref<Engine::Text> FirstGift_Item_4;
    Engine::Ref<Engine::Text> Price;
    Engine::Ref<Engine::Button> btnBuy;
    Engine::Ref<Engine::Button> btnClose;

    std::optional<GameClient::IAPProduct> firstGift;

    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIClose() override;
    void OnBuyClick();
    void ReFreshTimeTxt();
    void OnCloseClick();
    // The back key does what the close button does.
    bool OnBackKey() override;

    static void Register();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    GameClient::ListenerId timeListener = 0;
    // The pack was bought while the dialog was up; its closing reports the purchase once more.
    bool boughtBeforeClose = false;
};

}  // namespace UI
