#pragma once
// The tutorials over a running level: the launcher's stack with the home screen open, and a board
// root of three rows for the first scene's board manager, as the level screen provides it. The
// tutorial hooks are installed on the manager as the level screen installs them.
#include <string>

#include "client/Client.h"
#include "client/modules/LevelModule.h"
#include "engine/events/EventSystem.h"
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "game/manager/GameManager.h"
#include "screens/level/guide/GuideLink.h"
#include "tests/screens/support/ScreenFixture.h"

namespace TestSupport {

class GuideFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        // The first scene brings the board manager and its pools; the level screen, its root.
        manager = Game::GameManager::Ins();
        ASSERT_NE(manager, nullptr);
        root = Engine::Node::Create("transMain");
        for (int row = 1; row <= 3; ++row)
            Engine::Node::Create("Row" + std::to_string(row), root)->SetActive(false);
        UI::InstallGuideLink(manager->Link.Guide);
    }

    // Builds packaged level `level`.
    void BuildLevel(int level) {
        GameClient::Client::Ins()->Level->SetNowLevel(level);
        manager->Init(*root, false, false);
    }

    Game::Bottle& BottleAt(int number) const { return *manager->bottlesList.at(number - 1); }

    // Taps bottles by number, as a finger would, letting each flight land.
    void TapBottles(std::initializer_list<int> numbers) {
        for (int number : numbers) {
            Engine::EventSystem::Current()->Tap(*BottleAt(number).GetNode());
            Advance(0.5);
        }
    }

    Game::GameManager* manager = nullptr;
    Engine::Node* root = nullptr;
};

}  // namespace TestSupport
