#include "tools/levels/Board.h"

#include <gtest/gtest.h>

#include <vector>

namespace LevelTools {
namespace {

Bottle Of(std::vector<int> balls) { return Bottle::FromBalls(balls); }

TEST(BottleTest, StateRulesFollowTheBalls) {
    struct Case {
        std::vector<int> balls;
        bool finished;
        bool canGive;
        int accepts;  // a colour it takes
        int refuses;  // a colour it refuses, 0 for none
    };
    const Case cases[] = {
        {{}, false, false, 5, 0},        // empty takes anything, gives nothing
        {{3}, false, true, 3, 4},        // room: only the top colour
        {{1, 2, 3}, false, true, 3, 1},  // the top decides, not the bottom
        {{2, 2, 2}, false, true, 2, 1},
        {{4, 4, 4, 4}, true, false, 0, 4},  // finished: gives nothing, takes nothing
        {{1, 2, 2, 2}, false, true, 0, 2},  // four mixed: gives, but takes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.balls));
        const Bottle bottle = Of(c.balls);
        EXPECT_EQ(bottle.Count(), static_cast<int>(c.balls.size()));
        EXPECT_EQ(bottle.Top(), c.balls.empty() ? 0 : c.balls.back());
        EXPECT_EQ(bottle.IsFinished(), c.finished);
        EXPECT_EQ(bottle.CanGive(), c.canGive);
        if (c.accepts != 0) {
            EXPECT_TRUE(bottle.Accepts(c.accepts));
        }
        if (c.refuses != 0) {
            EXPECT_FALSE(bottle.Accepts(c.refuses));
        }
    }
}

// The solver reads the game's rules off packed codes; every bottle the tools can pack must look to
// the rules exactly as its balls do in play.
TEST(BottleTest, EveryPackedBottleHasTheShapeOfItsBalls) {
    std::vector<std::vector<int>> bottles = {{}};
    for (std::size_t first = 0; first < bottles.size(); ++first) {
        if (bottles[first].size() == BOTTLE_CAPACITY) continue;
        for (int colour = 1; colour <= COLOUR_CODES; ++colour) {
            std::vector<int> taller = bottles[first];
            taller.push_back(colour);
            bottles.push_back(taller);
        }
    }
    ASSERT_EQ(bottles.size(), 1u + 8 + 64 + 512 + 4096);
    for (const std::vector<int>& balls : bottles) {
        SCOPED_TRACE(::testing::PrintToString(balls));
        EXPECT_EQ(Of(balls).Shape(), Game::Rules::BottleShape::Of(balls));
    }
}

TEST(BottleTest, PushAndPopWorkAtTheTop) {
    const Bottle bottle = Of({1, 2}).Pushed(8);
    EXPECT_EQ(bottle, Of({1, 2, 8}));
    EXPECT_EQ(bottle.Popped().Popped(), Of({1}));
    EXPECT_EQ(Bottle().Popped(), Bottle());
}

TEST(BottleTest, RejectsWhatNoBottleCanHold) {
    EXPECT_THROW(Of({1, 1, 1, 1, 1}), std::invalid_argument);
    EXPECT_THROW(Of({0}), std::invalid_argument);
    EXPECT_THROW(Of({9}), std::invalid_argument);
}

TEST(BoardTest, MovesOnlyWhereTheGameAllows) {
    const Board board(
        {Of({1, 2}), Of({3, 2}), Of({1}), Of({}), Of({5, 5, 5, 5}), Of({1, 2, 3, 4})});
    struct Case {
        Move move;
        bool legal;
    };
    const Case cases[] = {
        {{0, 1}, true},   // onto the same top colour
        {{0, 2}, false},  // onto another colour
        {{0, 3}, true},   // into the empty bottle
        {{3, 0}, false},  // nothing to give
        {{4, 3}, false},  // a finished bottle gives nothing
        {{2, 4}, false},  // a finished bottle takes nothing
        {{5, 3}, true},   // four mixed balls can give
        {{1, 5}, false},  // but take nothing
        {{0, 0}, false},  // not onto itself
        {{0, 6}, false},  // no such bottle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.move.from << " -> " << c.move.to);
        EXPECT_EQ(board.CanMove(c.move), c.legal);
    }
}

TEST(BoardTest, ApplyMovesTheTopBallAndRefusesIllegalMoves) {
    Board board({Of({1, 2}), Of({2}), Of({})});
    board.Apply({0, 1});
    EXPECT_EQ(board.Bottles(), (std::vector<Bottle>{Of({1}), Of({2, 2}), Of({})}));
    EXPECT_THROW(board.Apply({0, 1}), std::logic_error);
    EXPECT_EQ(board.Bottles()[0], Of({1}));
}

TEST(BoardTest, WonWhenEveryBottleIsFinishedOrEmpty) {
    EXPECT_TRUE(Board({Of({1, 1, 1, 1}), Of({})}).IsWon());
    EXPECT_TRUE(Board().IsWon());
    EXPECT_FALSE(Board({Of({1, 1, 1}), Of({1})}).IsWon());
    EXPECT_FALSE(Board({Of({1, 1, 1, 2}), Of({2, 2, 2, 1})}).IsWon());
}

}  // namespace
}  // namespace LevelTools
