// A packaged level played to its win by taps, with every prop on the way, as a player would.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "tests/game/support/BoardFixture.h"
#include "tools/levels/Solver.h"

namespace Game {
namespace {

class PlayLevelTest : public TestSupport::BoardFixture {
protected:
    LevelTools::SolveResult SolveBoard() const {
        std::vector<LevelTools::Bottle> bottles;
        for (const auto& codes : Stacks()) bottles.push_back(LevelTools::Bottle::FromBalls(codes));
        return LevelTools::Solve(LevelTools::Board(bottles));
    }
};

TEST_F(PlayLevelTest, APackagedLevelIsWonByTapsAfterEveryProp) {
    int wins = 0;
    manager->Link.Win.Show = [&] { ++wins; };
    constexpr int LEVEL = 30;
    Levels().SetUnlockedLevel(LEVEL);
    BuildLevel(LEVEL);
    Engine::Random::Seed(2024);
    const TestSupport::Position start = Stacks();

    // Undo: a move taken back leaves the board as it started.
    const LevelTools::SolveResult opening = SolveBoard();
    ASSERT_EQ(opening.outcome, LevelTools::SolveOutcome::Solved);
    Tap({opening.solution[0].from + 1, opening.solution[0].to + 1});
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Stacks(), start);

    // The extra bottle, the shuffle and the auto-finish.
    ASSERT_TRUE(manager->AddEmptyBottle(1));
    ASSERT_TRUE(manager->transformBall());
    ASSERT_TRUE(manager->AutoFinish());
    Settle();

    // A shuffle can leave a position with no way out; the auto-finish then helps again.
    LevelTools::SolveResult rest = SolveBoard();
    for (int help = 0; help < 5 && rest.outcome != LevelTools::SolveOutcome::Solved; ++help) {
        ASSERT_TRUE(manager->AutoFinish());
        rest = SolveBoard();
    }
    ASSERT_EQ(rest.outcome, LevelTools::SolveOutcome::Solved);
    for (const LevelTools::Move& move : rest.solution) {
        Tap({move.from + 1, move.to + 1});
        Step(1, 1.0f / 60);
    }

    EXPECT_TRUE(manager->IsWin());
    Settle();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Levels().UnlockedLevel(), LEVEL + 1);
    EXPECT_GE(Levels().dicLevelInfo.at(LEVEL).StarsCount, 0);
}

}  // namespace
}  // namespace Game
