/*
 * Sells the removal of adverts and restores an earlier purchase. Start picks the product once, and
 * both the buy and the restore button work with that choice. The state of the buy button is read
 * from the client when the dialog is shown and again after a restore, so it follows IsNoADS rather
 * than a copy kept here.
 */
#include "screens/home/gifts/RemoveAdsDialog.h"

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "platform/IAPModule.h"
#include "screens/common/Catalogue.h"
#include "screens/common/DialogStack.h"
#include "screens/common/PurchaseFlow.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/gifts/GiftProducts.h"
#include "screens/tips/CommonTip.h"
#include "screens/tips/WaitingDialog.h"

namespace UI {
namespace {

using KPlugin::Localization::LocalizedUtil;

}  // namespace

void RemoveAdsDialog::Show() { DialogStack::Overlay(PrefabName); }

void RemoveAdsDialog::OnCreated() {
    ScreenWidgets::Bind(btnTrial, this, &RemoveAdsDialog::BtnTrial);
    ScreenWidgets::Bind(btnReTrial, this, &RemoveAdsDialog::BtnReTrial);
    ScreenWidgets::Bind(btnClose, this, &RemoveAdsDialog::OnCloseClick);
}

// The product is chosen once, on the dialog's first frame; a pooled dialog keeps it.
void RemoveAdsDialog::Start() {
    // Without a product the description keeps its template text, the buy button answers with a
    // tip, and the restore button does nothing.
    removeAds = Catalogue::LastOf(GameClient::ProductType::RemoveAds);
    if (removeAds && txtDes)
        txtDes->SetText(
            LocalizedUtil::T("UI_REMOVEADSDIALOG_ONUISHOWARGS", {removeAds->LocalPrice()}));
}

void RemoveAdsDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    if (panel) SUtility::UI_DialogAnimation_1(*panel);
    // Start does not run again for a pooled dialog, so the button is brought up to date here,
    // where a purchase made since the last showing is noticed.
    RefreshBuyButton();
}

void RemoveAdsDialog::RefreshBuyButton() {
    const GameClient::Client* client = GameClient::Client::Ins();
    if (btnTrial && client) btnTrial->SetInteractable(!client->Game->IsNoADS);
}

void RemoveAdsDialog::BtnTrial() {
    // With nothing to sell, the dialog gives the tip and closes itself. The same tip is passed on
    // as noGoodsTip for the purchase flow.
    if (!removeAds) {
        CommonTip::ShowKey("UI_REMOVEADSDIALOG_BTNTRIAL");
        DialogStack::Back();
        return;
    }
    PurchaseFlow::Steps steps;
    steps.followUp = [](const auto&) { CommonTip::ShowKey("UI_REMOVEADSDIALOG_BTNTRIAL_1"); };
    steps.noGoodsTip = "UI_REMOVEADSDIALOG_BTNTRIAL";
    PurchaseFlow::Buy(*removeAds, std::move(steps));
}

void RemoveAdsDialog::BtnReTrial() {
    if (!removeAds) return;
    WaitingDialog::Show();
    Engine::Ref<RemoveAdsDialog> self(this);
    // The goods are held apart from removeAds, because the callback may run after the dialog and
    // its product are gone.
    const GameClient::JRef<GameClient::JArray> goods = removeAds->Goods;
    removeAds->Restore([self, goods](const GameClient::JRef<GameClient::JArray>& answer) {
        // Comes before the answer is looked at, so a failed restore leaves the waiting state just
        // as a successful one does.
        DialogStack::Back();
        GameClient::Client* client = GameClient::Client::Ins();
        if (!answer || !client) {
            CommonTip::ShowKey("UI_REMOVEADSDIALOG_BTNRETRIAL");
            return;
        }
        CommonTip::ShowKey("UI_REMOVEADSDIALOG_BTNRETRIAL_1");
        // The goods are applied whether or not the dialog still exists. The button is refreshed
        // afterwards, since it reads IsNoADS, which the restored goods may have changed.
        client->IAP->UpdateResults(goods, true);
        if (self) self->RefreshBuyButton();
    });
}

void RemoveAdsDialog::OnCloseClick() { DialogStack::Back(); }

bool RemoveAdsDialog::OnBackKey() {
    OnCloseClick();
    return true;
}

void RemoveAdsDialog::Register() {
    Engine::TypeRegistry::Register<RemoveAdsDialog>("RemoveAdsDialog")
        .Field("panel", &RemoveAdsDialog::panel)
        .Field("txtDes", &RemoveAdsDialog::txtDes)
        .Field("btnTrial", &RemoveAdsDialog::btnTrial)
        .Field("btnReTrial", &RemoveAdsDialog::btnReTrial)
        .Field("btnClose", &RemoveAdsDialog::btnClose);
}

}  // namespace UI
