/*
 * Generates levels from fixed seeds and holds them against their plans, the solver and the rules
 * of play. Solve gives the move count that a level's stored moves must equal, and PlanFor the
 * ranges for a level ID. The tutorial test plays real moves instead: FingerMove picks one,
 * Board::Apply carries it out, and the next pick looks at the changed board.
 */
#include "tools/levels/LevelGenerator.h"

#include <gtest/gtest.h>

#include "tools/levels/LevelPlan.h"

namespace LevelTools {
namespace {

// Both lists need at least count entries, as nothing here checks their sizes.
bool SameLevels(const std::vector<GeneratedLevel>& a, const std::vector<GeneratedLevel>& b,
                std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (a[i].id != b[i].id || a[i].board.Bottles() != b[i].board.Bottles() ||
            a[i].moves != b[i].moves)
            return false;
    }
    return true;
}

TEST(LevelGeneratorTest, ASeedAlwaysGivesTheSameLevels) {
    // The first 40 of 60 must equal a run of 40, so asking for more levels leaves the earlier ones
    // as they were.
    const auto first = LevelGenerator(99).Generate(40);
    const auto longer = LevelGenerator(99).Generate(60);
    const auto other = LevelGenerator(100).Generate(40);
    ASSERT_EQ(first.size(), 40u);
    EXPECT_TRUE(SameLevels(first, longer, first.size()));
    EXPECT_FALSE(SameLevels(first, other, first.size()));
}

TEST(LevelGeneratorTest, EveryLevelMeetsItsPlan) {
    for (const GeneratedLevel& level : LevelGenerator(5).Generate(120)) {
        SCOPED_TRACE(level.id);
        EXPECT_EQ(Solve(level.board).moves, level.moves);
        EXPECT_FALSE(level.board.IsWon());
        // Levels 1 and 2 are the tutorial boards, which are not held to a plan.
        if (level.id <= 2) continue;
        const LevelPlan plan = PlanFor(level.id);
        EXPECT_EQ(level.board.Size(), plan.colours + plan.emptyBottles);
        EXPECT_GE(level.moves, plan.minMoves);
        EXPECT_LE(level.moves, plan.maxMoves);
        for (const Bottle& bottle : level.board.Bottles()) EXPECT_FALSE(bottle.IsFinished());
    }
}

// The tutorial's finger: the top ball of the first bottle of four mixed balls, else of the first
// bottle with balls; then the first other bottle that takes that ball.
Move FingerMove(const Board& board) {
    const auto& bottles = board.Bottles();
    int from = -1;
    for (int i = 0; i < board.Size() && from < 0; ++i) {
        if (bottles[i].Count() == BOTTLE_CAPACITY && !bottles[i].IsFinished()) from = i;
    }
    for (int i = 0; i < board.Size() && from < 0; ++i) {
        if (!bottles[i].IsEmpty()) from = i;
    }
    for (int to = 0; to < board.Size(); ++to) {
        if (to != from && bottles[to].Accepts(bottles[from].Top())) return {from, to};
    }
    // No other bottle takes the ball. A move onto itself is illegal, so Apply throws and the test
    // fails.
    return {from, from};
}

TEST(LevelGeneratorTest, FollowingTheTutorialFingerWinsTheTutorialLevels) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        Board board = LevelGenerator::TutorialBoard(level);
        EXPECT_EQ(Solve(board).moves, level);
        for (int move = 0; move < level; ++move) board.Apply(FingerMove(board));
        EXPECT_TRUE(board.IsWon());
    }
}

}  // namespace
}  // namespace LevelTools
