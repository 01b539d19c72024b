#pragma once
// The level screen the offers are sold over, with the purse and the last toast at hand.
#include <string>
#include <string_view>

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "game/manager/GameManager.h"
#include "screens/level/board/GameBoard.h"
#include "screens/tips/CommonTip.h"
#include "tests/screens/support/ScreenFixture.h"

namespace TestSupport {

class OfferFixture : public ScreenFixture {
protected:
    // Past the tutorials, with free bottles and hint arrows.
    static constexpr int LEVEL = 5;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenMenu()); }

    // Opens the level screen on LEVEL and declines what it offers on opening, so each test opens
    // the offer it is about. The level screen may make the offer before play as it opens, and
    // that offer settles its buttons then: set the host and the purse up before.
    void OpenLevel() {
        levelScreen = OpenLevelScreen(LEVEL);
        ASSERT_NE(levelScreen, nullptr);
        board = Game::GameManager::Ins();
        board->isGet = false;
    }

    GameClient::GameModule& Purse() { return *GameClient::Client::Ins()->Game; }
    int Bottles() const { return static_cast<int>(board->bottlesList.size()); }

    UI::GameBoard* levelScreen = nullptr;
    Game::GameManager* board = nullptr;
};

}  // namespace TestSupport
