#include "screens/level/offers/BuyBottleDialog.h"

#include <string>

#include "client/Utility.h"
#include "client/localization/LString.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "game/board/Bottle.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "platform/AdsModule.h"
#include "screens/level/offers/OfferSupport.h"

namespace UI {

namespace LString = KPlugin::Localization::LString;

namespace {

// The bottle was taken: the first levels' hint arrows have nothing left to point the way to.
void StopHintArrows(Game::GameManager& manager) {
    if (!Game::Modules::ArrowHintsShown()) return;
    for (const auto& bottle : manager.bottlesList)
        if (bottle) bottle->StopHintArrow();
}

// Adds the bottle and marks it taken; false (nothing changed) when the board takes no more.
bool TakeBottle(Game::GameManager& manager) {
    if (!manager.AddEmptyBottle(1)) return false;
    Offers::Tip(LString::UI_GAMEBOARD_ONADDBOTTLECLICK);
    manager.isGet = true;
    StopHintArrows(manager);
    return true;
}

}  // namespace

void BuyBottleDialog::Show() { Offers::Open(PrefabName); }

void BuyBottleDialog::OnCreated() {
    if (GetNode()->ChildCount() > 0) SUtility::UI_DialogAnimation_1(*GetNode()->Child(0));
    if (useCoinBtn) useCoinBtn->onClick.AddListener([this] { BuyBottlebyCoin(); });
    if (adsBtn) adsBtn->onClick.AddListener([this] { WatchAds(); });
    if (btnClose) btnClose->onClick.AddListener([this] { Offers::GoBack(*this); });
}

void BuyBottleDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    GameClient::Client* client = Game::Modules::Client();
    if (adsBtn) adsBtn->GetNode()->SetActive(client && client->Ads && client->Ads->IsVideoReady(""));
    GameClient::Utility::Ads_ShowBanner();
    Offers::SetLabel(txtTitle, LString::BuyBottleDialog_Content_BG_Title);
    Offers::SetLabel(txtInfo, LString::BuyBottleDialog_Content_BG_TimesInfos);
    Offers::SetLabel(txtAds, LString::AddBottleDialog_Content_BG_BtnAddBottle_Text);
    if (txtPrice) txtPrice->SetText(std::to_string(Offers::BOTTLE_PRICE));
}

void BuyBottleDialog::BuyBottlebyCoin() {
    Game::GameManager* manager = Game::GameManager::Ins();
    GameClient::GameModule* purse = Offers::Purse();
    if (!manager || !purse || manager->isGet) return;
    if (purse->PlayerGold() < Offers::BOTTLE_PRICE) {
        Offers::Tip(LString::ShopDiaLog_Tips);
        return;
    }
    if (!TakeBottle(*manager)) return;
    purse->SetPlayerGold(purse->PlayerGold() - Offers::BOTTLE_PRICE);
    Offers::Report("Buy_Game_Grid", Offers::LevelParameter());
    Offers::GoBack(*this);
}

void BuyBottleDialog::WatchAds() {
    Game::GameManager* manager = Game::GameManager::Ins();
    if (!manager || manager->isGet) return;
    Offers::Report("Ad_Reward_GameGrid_Click", Offers::FreeBottleParameters());
    GameClient::Utility::Ads_ShowVideo([dialog = Engine::Ref<Engine::Component>(this)] {
        Game::GameManager* manager = Game::GameManager::Ins();
        // A second video asked for before the first one's answer must not add a second bottle.
        if (!manager || manager->isGet || !TakeBottle(*manager)) return;
        if (GameClient::GameModule* purse = Offers::Purse()) purse->SetFreeCellNums(purse->FreeCellNums() - 1);
        Offers::Report("Ad_Reward_GameGrid_Finish", Offers::FreeBottleParameters());
        Offers::GoBackIfShown(dialog);
    });
}

void BuyBottleDialog::Register() {
    Engine::TypeRegistry::Register<BuyBottleDialog>("BuyBottleDialog")
        .Field("useCoinBtn", &BuyBottleDialog::useCoinBtn)
        .Field("adsBtn", &BuyBottleDialog::adsBtn)
        .Field("btnClose", &BuyBottleDialog::btnClose)
        .Field("txtTitle", &BuyBottleDialog::txtTitle)
        .Field("txtInfo", &BuyBottleDialog::txtInfo)
        .Field("txtPrice", &BuyBottleDialog::txtPrice)
        .Field("txtAds", &BuyBottleDialog::txtAds)
        .Handler("BuyBottlebyCoin", &BuyBottleDialog::BuyBottlebyCoin)
        .Handler("WatchAds", &BuyBottleDialog::WatchAds);
}

}  // namespace UI
