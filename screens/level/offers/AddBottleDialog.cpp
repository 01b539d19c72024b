/*
 * Offers an extra bottle for a video or for coins, or lets the player decline. OnUIShow picks
 * which of the two offer buttons is visible from the video's readiness and the free bottles left.
 * Each button's handler closes the dialog, shows the level screen if the opener asked for that,
 * and leads on to the guide; the video path does so only after the video was watched and the
 * bottle added. GameManager's isGet flag, shared by the handlers, keeps a bottle already taken
 * from being offered a video or charged again.
 */
#include "screens/level/offers/AddBottleDialog.h"

#include <string>

#include "client/Utility.h"
#include "client/localization/LString.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "platform/AdsModule.h"
#include "screens/common/Analytics.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/offers/OfferSupport.h"
#include "screens/tips/CommonTip.h"
#include "ui_framework/stack/UIShowArgs.h"

namespace UI {

namespace LString = KPlugin::Localization::LString;

namespace {

using KPlugin::Localization::LocalizedUtil;

const GameClient::StatParams BOTTLE_SCENE{{"scenes", std::string("GetBottle")},
                                          {"local", std::string("AddBottleDialog")}};

void ShowGuide() {
    if (Game::GameManager* manager = Game::GameManager::Ins()) manager->ShowGuide();
}

// Without a client or an ads module this is false, which makes OnUIShow fall back to the coin
// offer.
bool VideoReady() {
    GameClient::Client* client = Game::Modules::Client();
    return client && client->Ads && client->Ads->IsVideoReady("");
}

void OnBottleVideoWatched() {
    // The bottle comes first: if the board takes none, no free bottle is spent, no finish is
    // reported and the guide is not shown.
    if (!Offers::AddExtraBottle()) return;
    // Spent only now: a video cancelled or failed costs the player nothing.
    if (GameClient::GameModule* purse = Offers::Purse())
        purse->SetFreeCellNums(purse->FreeCellNums() - 1);
    Analytics::Report("Ad_Reward_Any_Finish", BOTTLE_SCENE);
    Analytics::Report("Ad_Reward_GameGrid_Finish", Offers::FreeBottleParameters());
    Analytics::Report("Ad_Reward_GameGrid_Finish", Offers::FreeBottleParameters());
    ShowGuide();
}

}  // namespace

void AddBottleDialog::Show(bool isShow) { Offers::Open(PrefabName, {isShow}); }

void AddBottleDialog::OnCreated() {
    ScreenWidgets::Bind(BtnAddBottle, this, &AddBottleDialog::OnAddBottleClick);
    ScreenWidgets::Bind(BtnPlay, this, &AddBottleDialog::OnPlayClick);
    ScreenWidgets::Bind(BtnBuyBottle, this, &AddBottleDialog::OnBuyBtnClick);
}

// The hold follows the enabled state, not show and close, so the clock is also released when the
// dialog is disabled without being closed.
void AddBottleDialog::OnEnabled() { clockStopped.Take(); }

void AddBottleDialog::OnDisabled() { clockStopped.Release(); }

void AddBottleDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    if (GetNode()->ChildCount() > 0) SUtility::UI_DialogAnimation_1(*GetNode()->Child(0));
    GameClient::Utility::Ads_ShowBanner();
    if (Title)
        Title->SetText(
            LocalizedUtil::T(LString::GamePauseDialog_LevelInfo, {Game::Modules::NowLevel()}));
    // Chosen at each showing: the pooled dialog may have been made for an earlier level.
    const GameClient::GameModule* purse = Offers::Purse();
    // All three conditions are needed. With a video ready but 0 free bottles left, or with 2 left
    // and no video, the coin button is shown instead. Exactly one of the two buttons is active.
    const bool free = VideoReady() && purse && purse->FreeCellNums() > 0;
    if (BtnAddBottle) BtnAddBottle->GetNode()->SetActive(free);
    if (BtnBuyBottle) BtnBuyBottle->GetNode()->SetActive(!free);
    if (!free && BottlePrice) BottlePrice->SetText(std::to_string(Offers::BOTTLE_PRICE));
    if (TimesInfo)
        TimesInfo->SetText(LocalizedUtil::T(LString::UI_ADDBOTTLEDIALOG_CONTENT_TIMESINFO,
                                            {purse ? purse->FreeCellNums() : 0}));
}

void AddBottleDialog::OnUIShowArgs(bool show) { isShow = show; }

// Called after GoBack in the handlers, so the dialog has been asked to leave before the level
// screen is shown.
void AddBottleDialog::ShowLevelScreenIfAsked() const {
    if (isShow) GameBoard::Show();
}

void AddBottleDialog::OnAddBottleClick() {
    // The dialog is left before the video is requested, so the reward callback is a free function
    // that needs nothing from it.
    Offers::GoBack(*this);
    ShowLevelScreenIfAsked();
    Analytics::Report("Ad_Reward_Any_Click", BOTTLE_SCENE);
    // The reports count the bottle this video is to spend as spent already.
    Analytics::Report("Ad_Reward_GameGrid_Click", Offers::FreeBottleParameters(1));
    Game::GameManager* manager = Game::GameManager::Ins();
    // With a bottle already taken the dialog still closes, but no video is played.
    if (!manager || manager->isGet) return;
    Analytics::Report("Ad_Reward_GameGrid_Click", Offers::FreeBottleParameters(1));
    GameClient::Utility::Ads_ShowVideo(OnBottleVideoWatched);
}

void AddBottleDialog::OnPlayClick() {
    // Declining clears the flag, so the level counts as having no extra bottle taken.
    if (Game::GameManager* manager = Game::GameManager::Ins()) manager->isGet = false;
    Offers::GoBack(*this);
    ShowLevelScreenIfAsked();
    // Declined: the bottle button stays, and its idle hint counts from now.
    if (GameBoard* board = GameBoard::Ins()) {
        board->isEndGuide = board->isShowGuide = false;
        board->ShowBottleButton(true);
    }
    ShowGuide();
}

bool AddBottleDialog::OnBackKey() {
    // Shares the whole decline path, so the guide and the bottle button come up just as after a
    // tap on the play button.
    OnPlayClick();
    return true;
}

void AddBottleDialog::OnBuyBtnClick() {
    Game::GameManager* manager = Game::GameManager::Ins();
    GameClient::GameModule* purse = Offers::Purse();
    if (!manager || !purse) return;
    // If a bottle was already taken, payment is skipped and the dialog simply closes and play goes
    // on.
    if (!manager->isGet) {
        // Too few coins leave the dialog open, so the player can still decline or try again. A
        // purse holding exactly the price is enough.
        if (purse->PlayerGold() < Offers::BOTTLE_PRICE) {
            CommonTip::ShowKey(LString::ShopDiaLog_Tips);
            manager->ShowGuide();
            return;
        }
        // A board that cannot take another bottle keeps the player's coins.
        if (Offers::AddExtraBottle())
            purse->SetPlayerGold(purse->PlayerGold() - Offers::BOTTLE_PRICE);
    }
    Offers::GoBack(*this);
    ShowLevelScreenIfAsked();
    manager->ShowGuide();
}

void AddBottleDialog::Register() {
    Engine::TypeRegistry::Register<AddBottleDialog>("AddBottleDialog")
        .Field("Title", &AddBottleDialog::Title)
        .Field("TimesInfo", &AddBottleDialog::TimesInfo)
        .Field("BottlePrice", &AddBottleDialog::BottlePrice)
        .Field("BtnAddBottle", &AddBottleDialog::BtnAddBottle)
        .Field("BtnPlay", &AddBottleDialog::BtnPlay)
        .Field("BtnBuyBottle", &AddBottleDialog::BtnBuyBottle)
        .Handler("OnAddBottleClick", &AddBottleDialog::OnAddBottleClick)
        .Handler("OnPlayClick", &AddBottleDialog::OnPlayClick)
        .Handler("OnBuyBtnClick", &AddBottleDialog::OnBuyBtnClick)
        .Extend(KUI::BindShowArgs(&AddBottleDialog::OnUIShowArgs));
}

}  // namespace UI
