// A bottle's state after its balls change, which ball it accepts, and what completing it sets off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "tests/game/support/BoardFixture.h"

namespace Game {
namespace {

using TestSupport::Position;

class BottleTest : public TestSupport::BoardFixture {
protected:
    // Effect clips played, in order.
    std::vector<std::string> sounds;

    void RecordSounds() {
        manager->Link.Sound.PlaySfx = [this](std::string_view clip) { sounds.emplace_back(clip); };
    }
    int CountOf(const std::string& clip) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
    }
};

TEST_F(BottleTest, StateFollowsTheBalls) {
    struct Case {
        std::vector<int> codes;
        BottleState state;
    };
    const std::vector<Case> cases = {
        {{}, BottleState::Empty},
        {{0, 0}, BottleState::Empty},  // zeros place no ball
        {{3}, BottleState::Ready},
        {{1, 2, 3}, BottleState::Ready},
        {{1, 2, 0, 3}, BottleState::Ready},
        {{1, 1, 1, 2}, BottleState::Full},
        {{2, 1, 1, 1}, BottleState::Full},
        {{1, 1, 1, 1}, BottleState::Finish},
        {{8, 8, 8, 8}, BottleState::Finish},
    };
    Position position;
    for (const Case& c : cases) position.push_back(c.codes);
    BuildBoard(position, static_cast<int>(position.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(BottleAt(static_cast<int>(i) + 1).State, cases[i].state);
    }
}

TEST_F(BottleTest, AcceptsAnyBallWhenEmptyAndOnlyTheTopColourOtherwise) {
    BuildBoard({{1, 2}, {1, 1, 1, 2}, {3, 3, 3}, {1, 2, 3}, {2, 2, 2, 2}}, 6);
    // Probe balls of colours 1 to 3, taken from the ball pool.
    std::vector<Ball*> probe;
    for (int code = 1; code <= 3; ++code)
        probe.push_back(&manager->InstantiateBall(BottleAt(6), code));

    struct Case {
        int bottle;
        int code;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {6, 1, true},  {6, 3, true},                  // empty
        {1, 2, true},  {1, 1, false}, {1, 3, false},  // ready, top 2
        {2, 2, false}, {2, 1, false},                 // full refuses even its top colour
        {3, 3, true},  {3, 1, false},                 // ready with three of a colour
        {5, 2, false},                                // finished refuses its own colour too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bottle " + std::to_string(c.bottle) + " ball " + std::to_string(c.code));
        EXPECT_EQ(BottleAt(c.bottle).CanMoveTo(*probe[c.code - 1]), c.accepted);
    }
}

TEST_F(BottleTest, CompletingABottleCelebratesOnceWithSoundCoinsVibrationEffectAndClockBonus) {
    RecordSounds();
    int idleHintResets = 0;
    manager->Link.Level.ResetIdleHint = [&] { ++idleHintResets; };
    BuildBoard({{1, 1, 1}, {2, 1}, {2, 2, 2}}, 4);
    GameClient::GameModule& game = *client->Game;
    const int bank = game.AddBankMoneyNum();
    Levels().LeftOverTime = 75;
    Levels().IsLevelStart = true;

    Tap({2, 1});
    Bottle& done = BottleAt(1);
    ASSERT_EQ(done.State, BottleState::Finish);
    EXPECT_TRUE(done.isPlayerFX);
    EXPECT_EQ(CountOf("GameWin"), 1);
    EXPECT_EQ(idleHintResets, 1);
    EXPECT_GT(game.AddBankMoneyNum(), bank);
    ASSERT_EQ(host->Vibrations().size(), 1u);
    EXPECT_EQ(host->Vibrations()[0].duration, Bottle::VIBRATE_MILLISECONDS);
    EXPECT_FLOAT_EQ(done.value, 95);

    // The bonus runs towards 95 s, but the level clock never holds more than 90 s.
    Step(18, 1.0f / 60);
    EXPECT_GT(Levels().LeftOverTime, 89);
    EXPECT_LE(Levels().LeftOverTime, GameClient::LevelModule::LEVEL_TIME);
    // The effect appears beside the bottle 0.3 s after the completion and goes back to its pool
    // a second later.
    const Engine::Node* row = done.GetNode()->Parent();
    ASSERT_NE(row, nullptr);
    auto activeEffects = [row] {
        int active = 0;
        for (const Engine::Node* child : row->Children())
            active += child->ActiveSelf() && child->Name().starts_with("Effect_GameWin");
        return active;
    };
    EXPECT_EQ(activeEffects(), 1);
    Step(66, 1.0f / 60);
    EXPECT_EQ(activeEffects(), 0);

    // Refreshing a finished bottle again does not celebrate twice.
    done.ReFreshState(true);
    EXPECT_EQ(CountOf("GameWin"), 1);
    EXPECT_EQ(host->Vibrations().size(), 1u);
}

TEST_F(BottleTest, EveryRefreshOfAFinishedBottleWithTheCheckStartsTheWinCheckAgain) {
    int wins = 0;
    manager->Link.Win.Show = [&] { ++wins; };
    BuildBoard({{1, 1, 1, 1}, {2, 2, 2, 2}}, 2);
    Settle();
    // A board built already sorted is not a win: the check is held while it is built.
    EXPECT_EQ(wins, 0);

    BottleAt(1).ReFreshState(false);
    Settle();
    EXPECT_EQ(wins, 0);
    for (int expected = 1; expected <= 2; ++expected) {
        BottleAt(1).ReFreshState(true);
        Settle();
        EXPECT_EQ(wins, expected);
    }
}

TEST_F(BottleTest, VibrationFollowsTheStoredSwitch) {
    EXPECT_TRUE(GameManager::IsVibrate());
    GameManager::SetIsVibrate(false);
    EXPECT_FALSE(GameManager::IsVibrate());
    BuildBoard({{1, 1, 1}, {1}}, 2);
    Tap({2, 1});
    EXPECT_EQ(BottleAt(1).State, BottleState::Finish);
    EXPECT_TRUE(host->Vibrations().empty());
}

TEST_F(BottleTest, NegativeBallCountIsRefused) {
    BuildBoard({{1}}, 1);
    Bottle& bottle = BottleAt(1);
    bottle.SetNumBallBefore(3);
    bottle.SetNumBallBefore(-1);
    EXPECT_EQ(bottle.numberBallBefore, 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "参数错误"));
}

}  // namespace
}  // namespace Game
