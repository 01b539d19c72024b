/*
 * Shows the new-player pack and sells it. Showing the dialog looks the pack up and keeps it in
 * firstGift, which the buy button then hands to PurchaseFlow. The follow-up step grants the
 * wallpaper and brings the home screen up to date. Register ties the fields to the names used in
 * the template, so a renamed field needs the same change there.
 */
#include "screens/home/gifts/NewPlayerRewardDialog.h"

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "screens/common/Analytics.h"
#include "screens/common/DialogStack.h"
#include "screens/common/PurchaseFlow.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/MainBoard.h"
#include "screens/home/gifts/GiftProducts.h"
#include "screens/home/gifts/PackWallpaper.h"
#include "screens/tips/CommonTip.h"

namespace UI {

void NewPlayerRewardDialog::Show() { DialogStack::Overlay(PrefabName); }

void NewPlayerRewardDialog::OnCreated() {
    ScreenWidgets::Bind(btnBuy, this, &NewPlayerRewardDialog::OnBuyBtnClick);
    ScreenWidgets::Bind(btnClose, this, &NewPlayerRewardDialog::OnCloseClick);
}

void NewPlayerRewardDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<NewPlayerRewardDialog>::OnUIShow(args);
    if (panel) SUtility::UI_DialogAnimation_1(*panel);
    GameClient::Utility::Ads_ShowBanner();
    // The pack is looked up again on each showing, so a catalogue that was empty earlier can still
    // supply one. The texts are listed in the order PackTexts expects.
    firstGift = GiftProducts::OfferPack(
        GameClient::ProductType::FirstPackage,
        {FirstGift_Coin, FirstGift_Item_1, FirstGift_Item_2, FirstGift_Item_3, FirstGift_Item_4},
        Price);
}

void NewPlayerRewardDialog::OnBuyBtnClick() {
    if (!firstGift) {
        GiftProducts::TipNoPack();
        return;
    }
    PurchaseFlow::Steps steps;
    // The step captures nothing from the dialog and fetches the client and home screen afresh, so
    // it does not depend on the dialog still being there.
    steps.followUp = [](const auto&) {
        GameClient::Client* client = GameClient::Client::Ins();
        if (!client) return;
        // The wallpaper is unlocked first, so that RefreshPaperlockList works from the new lock
        // state. The home screen is optional, and the tip and the report follow either way.
        PackWallpaper::Grant(*client);
        client->Game->RefreshPaperlockList();
        if (MainBoard* home = MainBoard::Ins()) home->CheckNewPlayerReward();
        CommonTip::ShowKey("GamePauseDialog_GetSuccess");
        Analytics::Report("Gift_Pack_Buy_Finish", {{"IAPGift", std::string("Finish")}});
    };
    PurchaseFlow::Buy(*firstGift, std::move(steps));
}

void NewPlayerRewardDialog::OnCloseClick() { DialogStack::Back(); }

bool NewPlayerRewardDialog::OnBackKey() {
    // Goes through the close handler, so anything added to closing applies to the back key too;
    // true reports the key as handled.
    OnCloseClick();
    return true;
}

void NewPlayerRewardDialog::Register() {
    Engine::TypeRegistry::Register<NewPlayerRewardDialog>("NewPlayerRewardDialog")
        .Field("panel", &NewPlayerRewardDialog::panel)
        .Field("FirstGift_Coin", &NewPlayerRewardDialog::FirstGift_Coin)
        .Field("FirstGift_Item_1", &NewPlayerRewardDialog::FirstGift_Item_1)
        .Field("FirstGift_Item_2", &NewPlayerRewardDialog::FirstGift_Item_2)
        .Field("FirstGift_Item_3", &NewPlayerRewardDialog::FirstGift_Item_3)
        .Field("FirstGift_Item_4", &NewPlayerRewardDialog::FirstGift_Item_4)
        .Field("Price", &NewPlayerRewardDialog::Price)
        .Field("btnBuy", &NewPlayerRewardDialog::btnBuy)
        .Field("btnClose", &NewPlayerRewardDialog::btnClose);
}

}  // namespace UI
