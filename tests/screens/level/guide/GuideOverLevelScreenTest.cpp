// The tutorials over the real level screen: the ball tutorial opens by itself on level 1, its
// finger sits on what the player is to touch and touches reach the bottles through it; the prop
// tutorial opens by itself on the levels where the props unlock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "engine/input/InputEvent.h"
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "game/manager/GameManager.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/guide/GuideBoard.h"
#include "screens/level/guide/GuideDialog.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

using UI::GuideBoard;

class GuideOverLevelScreenTest : public TestSupport::ScreenFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenMenu()); }

    void Play(int level) {
        GameClient::LevelModule& levels = *GameClient::Client::Ins()->Level;
        levels.SetUnlockedLevel(std::max(levels.UnlockedLevel(), level));
        levels.SetNowLevel(level);
        ASSERT_NE(UI::GameBoard::Show(), nullptr);
        Advance(0.3);
    }

    Game::Bottle& BottleAt(int number) const {
        return *Game::GameManager::Ins()->bottlesList.at(number - 1);
    }

    // A finger down and up on the middle of `node`, as a player touches it.
    void Touch(const Engine::Node& node) {
        const Engine::Point pixel = PixelOf(node);
        Feed(Engine::PointerEvent{Engine::PointerPhase::Down, 1, pixel,
                                  Engine::PointerSource::Touch});
        Step();
        Feed(
            Engine::PointerEvent{Engine::PointerPhase::Up, 1, pixel, Engine::PointerSource::Touch});
        Step();
        Advance(0.5);
    }

    // Whether the finger's tip is on `node`, in screen pixels.
    static bool FingerOn(const Engine::Node& node) {
        const Engine::Node* finger = GuideBoard::Ins()->guideFinger.Get();
        if (!finger->ActiveInHierarchy()) return false;
        const Engine::Point tip = PixelOf(*GuideBoard::Ins()->fingerParent);
        const Engine::Point at = PixelOf(node);
        return std::abs(tip.x - at.x) < 8 && std::abs(tip.y - at.y) < 8;
    }
};

TEST_F(GuideOverLevelScreenTest, LevelOneIsPlayedThroughTheTutorialByTouch) {
    ASSERT_NO_FATAL_FAILURE(Play(1));
    ASSERT_NE(Top<GuideBoard>(), nullptr) << "the tutorial opens over level 1 by itself";

    EXPECT_TRUE(FingerOn(*BottleAt(1).TopBall()->GetNode()));
    Touch(*BottleAt(1).GetNode());
    EXPECT_TRUE(BottleAt(1).peekBall) << "the touch reached the bottle through the overlay";
    EXPECT_TRUE(FingerOn(*BottleAt(2).GetNode()));
    Touch(*BottleAt(2).GetNode());
    EXPECT_EQ(BottleAt(2).GetBallNum(), 4);
    EXPECT_FALSE(GuideBoard::Ins()->guideFinger->ActiveInHierarchy());
}

TEST_F(GuideOverLevelScreenTest, EachPropsUnlockLevelOpensItsDemonstration) {
    const GameClient::ClientConfig& config = GameClient::Client::Ins()->Config;
    // With a free extra bottle in hand, the level screen offers that first.
    GameClient::Client::Ins()->Game->SetFreeCellNums(0);
    for (const auto& [level, type] :
         {std::pair{config.back_rune_unlock, Game::GuideType::Revoke},
          std::pair{config.transform_rune_unlock, Game::GuideType::Transform},
          std::pair{config.seek_rune_unlock, Game::GuideType::Magic}}) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(Play(level));
        const UI::GuideDialog* dialog = Top<UI::GuideDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->guideType, type);
        EXPECT_EQ(GuideBoard::Ins(), nullptr);
        Menu().Back(true);
        Menu().Back(true);
    }
}

}  // namespace
