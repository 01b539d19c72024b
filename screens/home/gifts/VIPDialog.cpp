/*
 * Shows the weekly and monthly VIP products with their prices and starts the purchase of either.
 * Each showing searches the shop's product list afresh and fills subPreWeek and subPreMonth, which
 * stay empty when nothing matches. Both buy buttons hand their slot to BuyVip, which decides
 * whether a purchase may start.
 */
#include "screens/home/gifts/VIPDialog.h"

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/PlayerModule.h"
#include "engine/application/Application.h"
#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "screens/common/Catalogue.h"
#include "screens/common/DialogStack.h"
#include "screens/common/PurchaseFlow.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/gifts/GiftProducts.h"
#include "screens/tips/CommonTip.h"

namespace UI {

using GameClient::IAPProduct;
using GameClient::ItemTypeIAP;
using KPlugin::Localization::LocalizedUtil;

void VIPDialog::Show() { DialogStack::Overlay(PrefabName); }

void VIPDialog::OnCreated() {
    ScreenWidgets::Bind(btnWeek, this, &VIPDialog::OnFreeTrialBtnClick);
    ScreenWidgets::Bind(btnMonth, this, &VIPDialog::OnGreatTrialBtnClick);
    ScreenWidgets::Bind(btnTerms, this, &VIPDialog::OnTermsofUseBtnClick);
    ScreenWidgets::Bind(btnPrivacy, this, &VIPDialog::OnPrivecyBtnClick);
    ScreenWidgets::Bind(btnClose, this, &VIPDialog::OnCloseClick);
}

void VIPDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<VIPDialog>::OnUIShow(args);
    if (panel) SUtility::UI_DialogAnimation_1(*panel);
    GameClient::Utility::Ads_ShowBanner();
    // The catalogue may have changed since the dialog was last up.
    subPreWeek.reset();
    subPreMonth.reset();
    if (GameClient::Client* client = GameClient::Client::Ins(); client && client->IAP) {
        // A product must be of the Vip kind and carry a week or month item to fill a slot. If
        // several match, the last in the list wins, and one product carrying both items would fill
        // both slots.
        for (const IAPProduct& product : client->IAP->GetProductList()) {
            if (Catalogue::KindOf(product) != GameClient::ProductType::Vip) continue;
            if (Catalogue::AmountOf(product, ItemTypeIAP::VIP_Week)) subPreWeek = product;
            if (Catalogue::AmountOf(product, ItemTypeIAP::VIP_Month)) subPreMonth = product;
        }
    }
    // With no product the text is blanked, so a price from an earlier showing does not linger.
    if (PricePerWeek)
        PricePerWeek->SetText(
            subPreWeek ? LocalizedUtil::T("UI_VIPDIALOG_FREETRIAL", {subPreWeek->LocalPrice()})
                       : std::string());
    // The monthly line takes two arguments in this order: a phrase that is itself translated, then
    // the price.
    if (PricePerMonth)
        PricePerMonth->SetText(subPreMonth
                                   ? LocalizedUtil::T("UI_VIPDIALOG_GREATDEAL",
                                                      {LocalizedUtil::T("UI_VIPDIALOG_GREATDEAL_2"),
                                                       subPreMonth->LocalPrice()})
                                   : std::string());
}

// The slot may be empty here; BuyVip checks it.
void VIPDialog::OnFreeTrialBtnClick() { BuyVip(subPreWeek); }

void VIPDialog::OnGreatTrialBtnClick() { BuyVip(subPreMonth); }

// The VIP check comes before the product check, so a player who is VIP already gets the tip even
// when the product list yielded nothing.
void VIPDialog::BuyVip(const std::optional<IAPProduct>& product) {
    const GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return;
    if (client->Player->IsVip()) {
        CommonTip::Show(ALREADY_VIP_TIP);
        return;
    }
    // An empty slot ends in a log entry only; the player sees no message.
    if (!product) {
        Engine::Log::Error(NO_PRODUCT_LOG);
        return;
    }
    PurchaseFlow::Steps steps;
    // Captures nothing from the dialog, so the tip does not depend on the dialog still being up
    // when the purchase completes.
    steps.followUp = [](const auto&) { CommonTip::ShowKey("UI_BUYPROPDIALOG_BTNOK"); };
    PurchaseFlow::Buy(*product, std::move(steps));
}

// The engine opens only http and https addresses, and never through a shell.
void VIPDialog::OnTermsofUseBtnClick() {
    // The address comes from the client's configuration, so without a client the button does
    // nothing.
    if (const GameClient::Client* client = GameClient::Client::Ins())
        Engine::Application::OpenURL(client->Config.Terms_URL);
}

void VIPDialog::OnPrivecyBtnClick() {
    if (const GameClient::Client* client = GameClient::Client::Ins())
        Engine::Application::OpenURL(client->Config.Privevy_URL);
}

void VIPDialog::OnCloseClick() { DialogStack::Back(); }

// Returning true reports the key as handled.
bool VIPDialog::OnBackKey() {
    OnCloseClick();
    return true;
}

void VIPDialog::Register() {
    Engine::TypeRegistry::Register<VIPDialog>("VIPDialog")
        .Field("panel", &VIPDialog::panel)
        .Field("PricePerWeek", &VIPDialog::PricePerWeek)
        .Field("PricePerMonth", &VIPDialog::PricePerMonth)
        .Field("btnWeek", &VIPDialog::btnWeek)
        .Field("btnMonth", &VIPDialog::btnMonth)
        .Field("btnTerms", &VIPDialog::btnTerms)
        .Field("btnPrivacy", &VIPDialog::btnPrivacy)
        .Field("btnClose", &VIPDialog::btnClose);
}

}  // namespace UI
