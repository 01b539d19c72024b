#pragma once
// Sells VIP status for a week or a month. A player who is VIP already is told so and buys
// nothing.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/pay/IAPProduct.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class VIPDialog final : public KUI::SingleUiBehaviour<VIPDialog>, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/VIPDialog";
    // Not a text key: every language shows this line.
    static constexpr const char* ALREADY_VIP_TIP = "您已经是尊贵的VIP了";
    static constexpr const char* NO_PRODUCT_LOG = "VIP内购列表错误";

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::Text> PricePerWeek;
    Engine::Ref<Engine::Text> PricePerMonth;
    Engine::Ref<Engine::Button> btnWeek;
    Engine::Ref<Engine::Button> btnMonth;
    Engine::Ref<Engine::Button> btnTerms;
    Engine::Ref<Engine::Button> btnPrivacy;
    Engine::Ref<Engine::Button> btnClose;

    std::optional<GameClient::IAPProduct> subPreWeek;
    std::optional<GameClient::IAPProduct> subPreMonth;

    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnFreeTrialBtnClick();
    void OnGreatTrialBtnClick();
    void OnTermsofUseBtnClick();
    void OnPrivecyBtnClick();
    void OnCloseClick();
    // The back key does what the close button does.
    bool OnBackKey() override;

    static void Register();

protected:
    void OnCreated() override;

private:
    void BuyVip(const std::optional<GameClient::IAPProduct>& product);
};

}  // namespace UI
