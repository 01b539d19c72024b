// Leaving a board: restart, next level and the debug console's jump.
#include <string>

#include "engine/core/Log.h"
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "game/manager/CommandManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "game/pools/BallManager.h"
#include "game/pools/BottleManager.h"

namespace Game {

// Empties the board for the next Init. Balls and bottles are reset and handed to their pools,
// balls before the bottles they are parented under. Without a pool manager they are still reset
// and dropped from the lists.
void GameManager::ClearBoard() {
    BallManager* balls = BallManager::Ins();
    BottleManager* bottles = BottleManager::Ins();
    for (auto ball = ballsList.rbegin(); ball != ballsList.rend(); ++ball) {
        if (!*ball) continue;
        (*ball)->Reset();
        if (balls) balls->DeSpawn((*ball)->GetNode());
    }
    for (auto bottle = bottlesList.rbegin(); bottle != bottlesList.rend(); ++bottle) {
        if (!*bottle) continue;
        (*bottle)->Reset();
        (*bottle)->isPlayerFX = false;
        if (bottles) bottles->DeSpawn((*bottle)->GetNode());
    }
    selectedBottle = nullptr;
    // SpawnBottle cycles this through the ResPos parents (0, 1, 0, 1 when res is 2), so a new
    // board has to start again at the first.
    index = 0;
    bottlesList.clear();
    ballsList.clear();
    // Recorded moves belong to the board that has just gone and must not be undone on the next
    // one.
    if (CommandManager* commands = CommandManager::Ins()) commands->ClearCommandStack();
}

void GameManager::RestartGame() {
    ClearBoard();
    Notify(Link.Level.RestartGiftTimer);
    CopySkins(true);
    if (Engine::Node* root = boardRoot.Get()) Init(*root, false, false);
    isGet = false;
    Notify(Link.Home.ChangeBGSistyle);
    Notify(Link.Level.CloseBottleAddGuide);
    Notify(Link.Level.ResetIdleTime);
    GameClient::GameModule::EventOnWin.Trigger();
    GameClient::GameModule::EventRefreshProp.Trigger();
}

// Without a level module it returns before touching the board. On level 7 the number becomes 8 if
// level 8 has data, otherwise 7 is rebuilt. It is set before Init, which isn't passed a level.
void GameManager::LoadNextLevel() {
    GameClient::LevelModule* level = Modules::Level();
    if (!level) return;
    const int now = level->NowLevel();
    // After the last level there is none to go on to: the player plays the last one again.
    if (level->GetLevelData(now + 1))
        level->SetNowLevel(now + 1);
    else
        Engine::Log::Info("GameManager: level " + std::to_string(now) +
                          " is the last, it is played again");
    ClearBoard();
    if (Engine::Node* root = boardRoot.Get()) Init(*root, true, false);
    CloseGuideBoard();
    Notify(Link.Home.ChangeBGSistyle);
    Notify(Link.Level.HideGiftButton);
    Notify(Link.Level.CloseBottleAddGuide);
    GameClient::GameModule::EventRefreshProp.Trigger();
    // NowLevel is read again because `now` still holds the level just left: going from 1 to 2
    // shows a guide, going from 2 to 3 does not.
    if (level->NowLevel() <= 2) ShowGuide(level->NowLevel());
}

// Treats `target` as passed and jumps to the level after it: 5 leads to level 6. Nothing happens
// if level 6 has no data or the player is already there or beyond.
void GameManager::UnlockLevel(int target) {
    GameClient::LevelModule* level = Modules::Level();
    if (!level || !level->GetLevelData(target + 1) || level->NowLevel() >= target + 1) return;
    // Only ever raised: a player who has unlocked 9 and jumps to 6 keeps 9.
    if (level->UnlockedLevel() < target + 1) level->SetUnlockedLevel(target + 1);
    level->SetNowLevel(target + 1);
    ClearBoard();
    if (Engine::Node* root = boardRoot.Get()) Init(*root, false, false);
    CloseGuideBoard();
    if (level->NowLevel() <= 2) ShowGuide(level->NowLevel());
    GameClient::GameModule::EventOnLevelTitle.Trigger();
    if (GameClient::Client* client = Modules::Client(); client && client->Inited)
        client->SaveData();
}

void GameManager::CloseGuideBoard() {
    const BoardLink::Tutorial& guide = Link.Guide;
    // The query is tested for being set before it is called; without one, no close is sent.
    if (guide.IsGuideBoardOpen && guide.IsGuideBoardOpen()) Notify(guide.CloseGuideBoard);
}

}  // namespace Game
