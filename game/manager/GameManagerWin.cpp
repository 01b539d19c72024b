// The win test and the win sequence: stars, the unlock of the next level and the save at the
// winning move, then rewards, the win dialog and the review prompt.
#include <algorithm>

#include "engine/core/Random.h"
#include "game/board/Bottle.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"

namespace Game {

bool GameManager::IsWin() {
    // A bottle that is gone holds no ball.
    const bool won = Rules::IsWon(bottlesList, [](const Engine::Ref<Bottle>& bottle) {
        return bottle ? bottle->Shape() : Rules::BottleShape{};
    });
    if (won) {
        const GameClient::LevelModule* level = Modules::Level();
        Modules::Report("Level_Success", {{"level", Modules::NowLevel()},
                                          {"time", level ? level->LeftOverTime : 0.0f}});
    }
    return won;
}

void GameManager::CheckWin() {
    // A board that is still being built fills bottles before the rest of it exists.
    if (building) return;
    winRoutine = StartRoutine(IfWin(this));
}

Engine::Routine GameManager::IfWin(GameManager* self) {
    if (!self->IsWin()) co_return;
    GameClient::LevelModule* level = Modules::Level();
    if (!level) co_return;
    // The stars are those of the moment of winning: the clock must not run on while the win
    // dialog waits and counts them out.
    level->IsLevelStart = false;
    self->CopySkins(true);
    const int now = level->NowLevel();
    const bool newest = now == level->UnlockedLevel();
    const int stars = level->GetStars();
    if (GameClient::GameModule* game = Modules::Game())
        game->SetAddProgressNum(newest ? Engine::Random::Range(10, 21)
                                       : Engine::Random::Range(1, 3));
    // Recorded before the wait: a player who leaves the board in it keeps the win.
    self->RecordWin(*level, now, newest, stars);

    co_await Engine::WaitSeconds(WIN_DIALOG_DELAY_SECONDS);

    self->winDialogDue = true;
    Notify(self->Link.Win.Show);
    self->ReviewPrompt(now);
    for (const auto& bottle : self->bottlesList)
        if (bottle) bottle->isPlayerFX = false;
}

void GameManager::RecordWin(GameClient::LevelModule& level, int now, bool newest, int stars) {
    winRecorded = true;
    // The last level unlocks nothing: there is no level after it to start on.
    if (newest && level.GetLevelData(now + 1)) level.SetUnlockedLevel(now + 1);
    if (auto found = level.dicLevelInfo.find(now); found != level.dicLevelInfo.end())
        found->second.StarsCount = std::max(stars, found->second.StarsCount);
    if (GameClient::Client* client = Modules::Client(); client && client->Inited)
        client->SaveData();
}

void GameManager::ReviewPrompt(int level) {
    GameClient::GameModule* game = Modules::Game();
    const GameClient::ClientConfig* config = Modules::Config();
    if (!game || !config || game->IsAlreadyPraise || !game->IsFirstPraise) return;
    if (config->rate_open == 0 || level % config->rate_open != 0 || !config->SupportReview) return;
    game->IsFirstPraise = false;
    if (GameClient::NativeModule* native = Modules::Native()) native->Review();
    game->IsAlreadyPraise = true;
}

}  // namespace Game
