/*
 * Moves the player on from the current board, to the next level, a fresh copy of this one or home,
 * and pays coins for a watched video. The steps keep no state of their own but act on the client's
 * modules, the game manager and the screen stack. Where a board is rebuilt, that comes before its
 * clock is started.
 */
#include "screens/level/dialogs/LevelFlow.h"

#include "client/Client.h"
#include "client/Tips.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "game/manager/GameManager.h"
#include "screens/common/Analytics.h"
#include "screens/common/DialogStack.h"
#include "screens/home/MainBoard.h"
#include "screens/home/ModMenu.h"
#include "screens/level/offers/AddBottleDialog.h"

namespace UI::LevelFlow {

using KPlugin::Localization::LocalizedUtil;

namespace {

constexpr int VIDEO_COINS = 100;
constexpr float VIDEO_COOL_DOWN_SECONDS = 120;

void RunClock() {
    if (GameClient::Client* client = GameClient::Client::Ins()) client->Level->IsLevelStart = true;
}

}  // namespace

void NextLevel() {
    GameClient::Client* client = GameClient::Client::Ins();
    // After the last level the board plays it again; the player is told why.
    const bool last = client && !client->Level->GetLevelData(client->Level->NowLevel() + 1);
    // The check for a further level is made before this load, so it counts from the level just
    // left: on level 40 of 40 there is no data for 41, and the tip follows the load.
    if (Game::GameManager* manager = Game::GameManager::Ins()) manager->LoadNextLevel();
    if (last) GameClient::ShowTip(LocalizedUtil::T("UI_GAMEBOARD_ALLLEVELSDONE"));
    RunClock();
    GameClient::GameModule::EventOnLevelTitle.Trigger();
}

void Replay() {
    GameClient::Client* client = GameClient::Client::Ins();
    const int level = client ? client->Level->NowLevel() : 0;
    DialogStack::Back();
    if (Game::GameManager* manager = Game::GameManager::Ins()) manager->RestartGame();
    RunClock();
    AfterBoardChange(level);
}

void AfterBoardChange(int level) {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return;
    // Level 2 goes to the guide whatever the player holds, and so does level 8 without a free
    // bottle; level 8 with one left gets the offer.
    if (level < 3 || client->Game->FreeCellNums() <= 0) {
        if (Game::GameManager* manager = Game::GameManager::Ins()) manager->ShowGuide();
        return;
    }
    AddBottleDialog::Show(false);
}

void QuitToHome() {
    GameClient::Client* client = GameClient::Client::Ins();
    // The report needs the client but the way home does not, so the player can leave without one.
    if (client) {
        Analytics::Report("Level_Quit",
                          {{"level", static_cast<double>(client->Level->NowLevel())},
                           {"time", static_cast<double>(client->Level->LeftOverTime)}});
    }
    if (ModMenu* menu = ModMenu::Ins()) menu->BackTo(MainBoard::MainBoardUIGroup, false);
}

void WatchCoinVideo(std::function<void()> onGranted) {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return;
    if (!client->Game->IsCanWatchVideo()) {
        GameClient::ShowTip(LocalizedUtil::T("UI_MAINBOARD_BTNADDDIAMOND"));
        return;
    }
    GameClient::Utility::Ads_ShowVideo([onGranted = std::move(onGranted)] {
        GameClient::Client* current = GameClient::Client::Ins();
        if (!current) return;
        GameClient::GameModule& game = *current->Game;
        // The balance is read when the reward arrives and not at the tap, so coins gained or spent
        // meanwhile count: 250 by then becomes 350.
        game.SetPlayerGold(game.PlayerGold() + VIDEO_COINS);
        game.AdsColdTime = VIDEO_COOL_DOWN_SECONDS;
        GameClient::ShowTip(LocalizedUtil::T("AddDiamondDialog_OnUiShow", {VIDEO_COINS}));
        if (onGranted) onGranted();
    });
}

}  // namespace UI::LevelFlow
