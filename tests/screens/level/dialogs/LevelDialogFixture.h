#pragma once
// The home screen of the packaged game with a level in play behind it: a board manager with its
// pools and a three-row board root in the scene (the part of the level screen the dialogs reach),
// a win that opens the real win dialog through the puzzle core, and the tips the player is shown.
#include <string>
#include <vector>

#include "client/Tips.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "game/board/Bottle.h"
#include "game/manager/GameManager.h"
#include "game/pools/BallManager.h"
#include "game/pools/BottleManager.h"
#include "game/pools/EffectManager.h"
#include "screens/level/dialogs/GameWinDialog.h"
#include "tests/screens/support/ScreenFixture.h"

namespace TestSupport {

class LevelDialogFixture : public ScreenFixture {
protected:
    LevelDialogFixture() {
        GameClient::SetTipPresenter([this](const std::string& text) { tips.push_back(text); });
    }
    ~LevelDialogFixture() override { GameClient::SetTipPresenter(nullptr); }

    void SetUp() override {
        OpenMenu();
        Engine::Node* scene = Engine::Node::Create("Level");
        manager = scene->AddComponent<Game::GameManager>();
        scene->AddComponent<Game::BallManager>();
        scene->AddComponent<Game::BottleManager>();
        scene->AddComponent<Game::EffectManager>();
        root = Engine::Node::Create("transMain", scene);
        for (int row = 1; row <= 3; ++row) Engine::Node::Create("Row" + std::to_string(row), root)->SetActive(false);
        UI::GameWinDialog::LinkTo(*manager);
    }

    GameClient::LevelModule& Levels() const { return *GameClient::Client::Ins()->Level; }
    GameClient::GameModule& Game() const { return *GameClient::Client::Ins()->Game; }
    GameClient::ClientConfig& Config() const { return GameClient::Client::Ins()->Config; }

    // Plays `level` as a board one move from solved: a bottle of three red balls and one red ball.
    void PlayAlmostSolved(int level) {
        auto data = std::make_shared<Game::LevelData>();
        data->ID = data->Level = level;
        data->BottleCount = 2;
        data->InfoList = {{{1, 1, 1}, 3}, {{1}, 1}};
        data->count = 2;
        Levels().dicLevelDatas[level] = data;
        if (Levels().UnlockedLevel() < level) Levels().SetUnlockedLevel(level);
        Levels().SetNowLevel(level);
        manager->Init(*root, false, false);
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
    Engine::Node* root = nullptr;
    std::vector<std::string> tips;
};

}  // namespace TestSupport
