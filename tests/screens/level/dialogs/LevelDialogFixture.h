#pragma once
// The packaged game with a level in play: the real level screen over the home screen, on a board
// one move from solved, with the win dialog linked to the puzzle core as the level screen's owner
// will link it, and the tips the player is shown.
#include <memory>
#include <string>
#include <vector>

#include "client/Tips.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "game/manager/GameManager.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/dialogs/GameWinDialog.h"
#include "screens/level/offers/AddBottleDialog.h"
#include "tests/screens/support/ScreenFixture.h"

namespace TestSupport {

class LevelDialogFixture : public ScreenFixture {
protected:
    ~LevelDialogFixture() override { GameClient::SetTipPresenter(nullptr); }

    void SetUp() override {
        OpenMenu();
        // In place of the launcher's toasts, so a test reads every tip in order.
        GameClient::SetTipPresenter([this](const std::string& text) { tips.push_back(text); });
        manager = Game::GameManager::Ins();
        ASSERT_NE(manager, nullptr) << "the first scene has no board manager";
        UI::GameWinDialog::LinkTo(*manager);
    }

    GameClient::LevelModule& Levels() const { return *GameClient::Client::Ins()->Level; }
    GameClient::GameModule& Game() const { return *GameClient::Client::Ins()->Game; }
    GameClient::ClientConfig& Config() const { return GameClient::Client::Ins()->Config; }

    // Plays `level` on the level screen as a board one move from solved: a bottle of three red
    // balls and one red ball.
    void PlayAlmostSolved(int level) {
        auto record = std::make_shared<Game::LevelData>();
        record->ID = record->Level = level;
        record->BottleCount = 2;
        record->InfoList = {{{1, 1, 1}, 3}, {{1}, 1}};
        record->count = 2;
        Levels().dicLevelDatas[level] = record;
        if (Levels().UnlockedLevel() < level) Levels().SetUnlockedLevel(level);
        Levels().SetNowLevel(level);
        // A level screen already open builds the new board in place, as a restart does.
        if (UI::GameBoard::OpenOn(Menu()))
            manager->RestartGame();
        else
            ASSERT_NE(UI::GameBoard::Show(), nullptr);
        Advance(0.2);
        // The player declines the extra bottle offered before play, as they must to reach the
        // bottles; the win dialog opens only over the level screen.
        if (Top<UI::AddBottleDialog>()) Menu().Back(false);
    }
    // Makes the winning move with `timeLeft` on the clock and waits for the win dialog.
    void Win(float timeLeft) {
        Levels().LeftOverTime = timeLeft;
        manager->OnBottleClick(*manager->bottlesList.at(1));
        manager->OnBottleClick(*manager->bottlesList.at(0));
        for (int frame = 0; frame < 300 && !Top<UI::GameWinDialog>(); ++frame) Step();
        ASSERT_NE(Top<UI::GameWinDialog>(), nullptr) << "the win opened no win dialog";
    }

    // Plays `level` and wins it with plenty of time left.
    void WinLevel(int level) {
        PlayAlmostSolved(level);
        Win(80);
    }

    Game::GameManager* manager = nullptr;
    std::vector<std::string> tips;
};

}  // namespace TestSupport
