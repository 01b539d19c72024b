// The shuffle and the auto-finish on seeded draws, and the extra bottle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/game/support/BoardFixture.h"

namespace Game {
namespace {

using TestSupport::Position;

// Compares the board before and after a prop: the balls may change places, but their number per
// colour must not.
class PropsTest : public TestSupport::BoardFixture {
protected:
    // Every colour code on the board with its number of balls.
    std::map<int, int> ColourCounts() const {
        std::map<int, int> counts;
        for (const auto& codes : Stacks())
            for (int code : codes) ++counts[code];
        return counts;
    }
    // One entry per bottle in board order, with 0 for an empty one, so sizes[4] belongs to bottle
    // 5.
    std::vector<int> Sizes() const {
        std::vector<int> sizes;
        for (const auto& codes : Stacks()) sizes.push_back(static_cast<int>(codes.size()));
        return sizes;
    }

    // Every ball sits under its bottle and, once the flights have landed, in its slot.
    void ExpectBallsInTheirBottles() const {
        for (const auto& bottle : manager->bottlesList) {
            for (int slot = 0; slot < bottle->GetBallNum(); ++slot) {
                SCOPED_TRACE("bottle " + std::to_string(bottle->number) + " slot " +
                             std::to_string(slot + 1));
                const Engine::Node& ball = *bottle->thisBallsStack[slot]->GetNode();
                // Checked apart from the position: a ball in the right spot but under another
                // bottle's node would be left behind by the next layout.
                EXPECT_TRUE(ball.IsChildOf(bottle->GetNode()));
                EXPECT_NEAR(ball.WorldPosition().x, bottle->posList[slot]->WorldPosition().x,
                            0.01f);
                EXPECT_NEAR(ball.WorldPosition().y, bottle->posList[slot]->WorldPosition().y,
                            0.01f);
            }
        }
    }
};

TEST_F(PropsTest, ShuffleDealsEachLooseBottleItsOwnNumberOfBallsAgain) {
    // Bottle 1 is empty (its only code is 0), 5 finished, 6 empty.
    const Position board = {{0}, {1, 1, 2}, {3, 1, 2, 3}, {2}, {4, 4, 4, 4}};
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        BuildBoard(board, 6);
        Tap({4, 1});  // a move, so there is something to undo
        const std::map<int, int> colours = ColourCounts();
        // The move leaves sizes 1, 3, 4, 0, 4, 0, so the shuffle has the eight balls of bottles 1
        // to 3 to deal. No colour among them has four balls, so no deal can finish a bottle.
        const std::vector<int> sizes = Sizes();
        // Keeps the ball itself, since comparing colours would not notice two 4s changing places.
        Ball* finished = BottleAt(5).TopBall();
        // Seeded right before the prop, so that any draws made while building the board cannot
        // change the deal.
        Engine::Random::Seed(seed);

        ASSERT_TRUE(manager->transformBall());
        Settle();
        EXPECT_EQ(Sizes(), sizes);
        EXPECT_EQ(ColourCounts(), colours);
        EXPECT_EQ(BottleAt(5).TopBall(), finished);
        EXPECT_EQ(BottleAt(5).State, BottleState::Finish);
        // A move recorded before the deal no longer fits the balls now in the bottles, so it must
        // not stay undoable.
        EXPECT_TRUE(CommandManager::Ins()->Empty());
        for (int number : {1, 2, 3}) EXPECT_EQ(BottleAt(number).numberBallBefore, 0);
        ExpectBallsInTheirBottles();
    }
}

TEST_F(PropsTest, AShuffleThatSortsTheBoardWinsIt) {
    int wins = 0;
    manager->Link.Win.Show = [&] { ++wins; };
    // One deal in 35 sorts this board.
    int sorted = 0;
    // Four 1s and four 2s fill the eight slots in 70 ways, and two of those are sorted. 300 seeds
    // should give about eight sorted boards, and the loop stops at the third.
    for (std::uint64_t seed = 1; seed <= 300 && sorted < 3; ++seed) {
        BuildBoard({{1, 1, 1, 2}, {2, 2, 2, 1}}, 2);
        Engine::Random::Seed(seed);
        ASSERT_TRUE(manager->transformBall());
        // About 1.17 s, enough for the win dialog, which comes a second after the win.
        Step(70, 1.0f / 60);
        const bool won = BottleAt(1).State == BottleState::Finish;
        // With two colours of four balls in two full bottles, one cannot be sorted without the
        // other.
        EXPECT_EQ(BottleAt(2).State == BottleState::Finish, won);
        sorted += won;
        // Wins add up over the seeds, so this also catches a dialog on an unsorted board or a
        // second one for the same win.
        EXPECT_EQ(wins, sorted) << "seed " << seed;
    }
    // Without this the test would pass even if no seed ever sorted the board.
    EXPECT_EQ(sorted, 3) << "too few seeds sorted the board";
}

TEST_F(PropsTest, AutoFinishCompletesTheFirstLooseBottleAndDealsTheRest) {
    // Three colours of four; the first loose bottle holds 2 balls, so the last ones go short.
    const Position board = {{1, 2}, {3, 1, 2, 3}, {2, 3, 1, 1}, {2, 3}};
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        BuildBoard(board, 5);
        // Moves the 2 into empty bottle 5, leaving a lone 1 in bottle 1 and a move on the undo
        // stack for the prop to clear.
        Tap({1, 5});
        const std::map<int, int> colours = ColourCounts();
        Engine::Random::Seed(seed);

        ASSERT_TRUE(manager->AutoFinish());
        Bottle& target = BottleAt(1);
        // Read before Settle: the bottle must count as finished at once, not when its balls land.
        EXPECT_EQ(target.State, BottleState::Finish);
        ASSERT_EQ(target.GetBallNum(), 4);
        EXPECT_EQ(ColourCounts(), colours);
        const std::vector<int> sizes = Sizes();
        // Twelve balls less the four in bottle 1.
        EXPECT_EQ(sizes[1] + sizes[2] + sizes[3] + sizes[4], 8);
        EXPECT_EQ(sizes[4], 0);  // the bottle that was empty gets nothing
        EXPECT_TRUE(CommandManager::Ins()->Empty());

        // A layout after the prop moves every ball with its bottle.
        ASSERT_TRUE(manager->AddEmptyBottle(1));
        // Settles only after the layout, so balls still in flight must land in slots that moved
        // when one row of five became two rows of three.
        Settle();
        ExpectBallsInTheirBottles();
    }
}

TEST_F(PropsTest, PropsRefuseABoardWithNothingLoose) {
    BuildBoard({{1, 1, 1, 1}}, 3);
    const Position before = Stacks();
    EXPECT_FALSE(manager->transformBall());
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning, "An Error has been catched in transformBall"));
    EXPECT_FALSE(manager->AutoFinish());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "An Error has been catched in AutoFinish"));
    // A refused prop must leave the stacks as they were.
    EXPECT_EQ(Stacks(), before);
}

TEST_F(PropsTest, PropsPutALiftedBallBackFirst) {
    BuildBoard({{1, 2}, {2, 1}}, 3);
    // The board is not rebuilt between the passes. The shuffle keeps two balls in bottle 1, so the
    // second tap still has one to lift.
    for (bool autoFinish : {false, true}) {
        Tap({1});
        ASSERT_TRUE(autoFinish ? manager->AutoFinish() : manager->transformBall());
        EXPECT_EQ(manager->selectedBottle.Get(), nullptr);
        Settle();
        ExpectBallsInTheirBottles();
    }
}

TEST_F(PropsTest, TheExtraBottleGoesLastAndIsRefusedOnAFullBoard) {
    int rescales = 0;
    manager->Link.Level.ChangeScale = [&] { ++rescales; };
    BuildBoard({{1, 2}}, 10);
    // Drops any calls made while the board was built, so only the extra bottle's rescale is
    // counted.
    rescales = 0;
    ASSERT_TRUE(manager->AddEmptyBottle(1));
    EXPECT_EQ(rescales, 1);
    Bottle& added = BottleAt(11);
    EXPECT_EQ(added.number, 11);
    EXPECT_EQ(added.GetNode()->Name(), "Bottle_11");
    EXPECT_EQ(added.State, BottleState::Empty);
    // Ten bottles stand in rows of 5 and 5, eleven in 6 and 5, so the first bottle of the second
    // row moves up and the new one ends that row.
    EXPECT_EQ(root->Child(0)->ChildCount(), 6);
    EXPECT_EQ(root->Child(1)->ChildCount(), 5);
    EXPECT_EQ(added.GetNode()->Parent(), root->Child(1));

    // Three rows of six is all the board holds.
    BuildBoard({{1, 2}}, 17);
    EXPECT_TRUE(manager->AddEmptyBottle(1));
    EXPECT_EQ(manager->bottlesList.size(), 18u);
    rescales = 0;
    // The refusal comes before any change: the list keeps its 18 bottles and no rescale is asked
    // for.
    EXPECT_FALSE(manager->AddEmptyBottle(1));
    EXPECT_EQ(manager->bottlesList.size(), 18u);
    EXPECT_EQ(rescales, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "AddEmptyBottle: 18 bottles on the board"));
}

}  // namespace
}  // namespace Game
