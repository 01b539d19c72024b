/*
 * Sells an extra bottle for coins or a watched video. Both paths refuse to start once
 * GameManager's isGet is set, and both take payment only after Offers::AddExtraBottle has
 * succeeded, then close the dialog. The video path finishes in a callback that may run long after
 * the tap, so it asks for the bottle again there and does not rely on the dialog still being
 * shown.
 */
#include "screens/level/offers/BuyBottleDialog.h"

#include <string>

#include "client/Utility.h"
#include "client/localization/LString.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "platform/AdsModule.h"
#include "screens/common/Analytics.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/level/offers/OfferSupport.h"
#include "screens/tips/CommonTip.h"

namespace UI {

namespace LString = KPlugin::Localization::LString;

void BuyBottleDialog::Show() { Offers::Open(PrefabName); }

void BuyBottleDialog::OnCreated() {
    if (GetNode()->ChildCount() > 0) SUtility::UI_DialogAnimation_1(*GetNode()->Child(0));
    ScreenWidgets::Bind(useCoinBtn, this, &BuyBottleDialog::BuyBottlebyCoin);
    ScreenWidgets::Bind(adsBtn, this, &BuyBottleDialog::WatchAds);
    // The close button goes through OnBackKey, so a change to one way of closing applies to both.
    if (btnClose) btnClose->onClick.AddListener([this] { OnBackKey(); });
}

void BuyBottleDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    GameClient::Client* client = Game::Modules::Client();
    // Checked at each showing, since a video's readiness can change between them. With no client
    // or ads module the button is hidden and coins remain.
    if (adsBtn)
        adsBtn->GetNode()->SetActive(client && client->Ads && client->Ads->IsVideoReady(""));
    GameClient::Utility::Ads_ShowBanner();
    if (txtPrice) txtPrice->SetText(std::to_string(Offers::BOTTLE_PRICE));
}

void BuyBottleDialog::BuyBottlebyCoin() {
    Game::GameManager* manager = Game::GameManager::Ins();
    GameClient::GameModule* purse = Offers::Purse();
    if (!manager || !purse || manager->isGet) return;
    // The dialog stays open after the tip, so the video can still be chosen if its button is
    // shown.
    if (purse->PlayerGold() < Offers::BOTTLE_PRICE) {
        CommonTip::ShowKey(LString::ShopDiaLog_Tips);
        return;
    }
    // Must come before the charge: when no bottle can be added, the coins stay and the dialog
    // remains open.
    if (!Offers::AddExtraBottle()) return;
    purse->SetPlayerGold(purse->PlayerGold() - Offers::BOTTLE_PRICE);
    Analytics::Report("Buy_Game_Grid", Offers::LevelParameter());
    Offers::GoBack(*this);
}

bool BuyBottleDialog::OnBackKey() {
    Offers::GoBack(*this);
    return true;
}

void BuyBottleDialog::WatchAds() {
    Game::GameManager* manager = Game::GameManager::Ins();
    if (!manager || manager->isGet) return;
    Analytics::Report("Ad_Reward_GameGrid_Click", Offers::FreeBottleParameters());
    // The callback holds a Ref to the dialog instead of the bare pointer, because the dialog may
    // be gone when the video ends. Adding the bottle and lowering the free count do not use it;
    // only the closing does.
    GameClient::Utility::Ads_ShowVideo([dialog = Engine::Ref<Engine::Component>(this)] {
        // A second video asked for before the first one's answer adds no second bottle.
        if (!Offers::AddExtraBottle()) return;
        if (GameClient::GameModule* purse = Offers::Purse())
            purse->SetFreeCellNums(purse->FreeCellNums() - 1);
        Analytics::Report("Ad_Reward_GameGrid_Finish", Offers::FreeBottleParameters());
        Offers::GoBackIfShown(dialog);
    });
}

void BuyBottleDialog::Register() {
    Engine::TypeRegistry::Register<BuyBottleDialog>("BuyBottleDialog")
        .Field("useCoinBtn", &BuyBottleDialog::useCoinBtn)
        .Field("adsBtn", &BuyBottleDialog::adsBtn)
        .Field("btnClose", &BuyBottleDialog::btnClose)
        .Field("txtPrice", &BuyBottleDialog::txtPrice)
        .Handler("BuyBottlebyCoin", &BuyBottleDialog::BuyBottlebyCoin)
        .Handler("WatchAds", &BuyBottleDialog::WatchAds);
}

}  // namespace UI
