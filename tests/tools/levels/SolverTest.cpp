/*
 * Compares the answers of Solve with answers reached in other ways. Hand-made positions fix the
 * outcome and the least number of moves, and random small boards are solved a second time by a
 * plain breadth-first search that shares just the Board rules with the solver. Whenever a solution
 * is expected, its moves are replayed on a copy of the board, so a right count with a wrong path
 * still fails. Two more tests cover the search limit and the largest board accepted.
 */
#include "tools/levels/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/Random.h"

namespace LevelTools {
namespace {

// Each inner list is one bottle from the bottom up, so the last number is the ball that can move:
// {1, 1, 1, 2} has a 2 on top. An empty list is an empty bottle.
Board BoardOfBalls(const std::vector<std::vector<int>>& bottles) {
    std::vector<Bottle> packed;
    for (const auto& balls : bottles) packed.push_back(Bottle::FromBalls(balls));
    return Board(packed);
}

// Replays the moves in order from the starting board, checking each one before it is applied
// because later moves depend on the position left by earlier ones. A failed ASSERT leaves this
// helper but not the test that called it.
void ExpectSolutionWins(const Board& board, const SolveResult& result) {
    ASSERT_EQ(result.solution.size(), static_cast<std::size_t>(result.moves));
    Board replay = board;
    for (const Move& move : result.solution) {
        ASSERT_TRUE(replay.CanMove(move)) << move.from << " -> " << move.to;
        replay.Apply(move);
    }
    EXPECT_TRUE(replay.IsWon());
}

// A position and the answer Solve must give for it. The move count is compared for solved cases
// alone, so the 0 in an unsolvable case is a filler.
struct KnownCase {
    std::string name;
    std::vector<std::vector<int>> bottles;
    SolveOutcome outcome;
    int moves;

    friend void PrintTo(const KnownCase& c, std::ostream* os) { *os << c.name; }
};

class SolverKnownPositions : public ::testing::TestWithParam<KnownCase> {};

TEST_P(SolverKnownPositions, FindsTheShortestSolutionOrProvesThereIsNone) {
    const KnownCase& c = GetParam();
    const Board board = BoardOfBalls(c.bottles);
    const SolveResult result = Solve(board);
    ASSERT_EQ(result.outcome, c.outcome) << ToString(result.outcome);
    // An unsolvable position has no moves to count or replay, so its check ends with the outcome.
    if (c.outcome != SolveOutcome::Solved) return;
    EXPECT_EQ(result.moves, c.moves);
    ExpectSolutionWins(board, result);
}

// Moves carry one ball each, which is how the counts add up. In SwapHalves two 2s go to the empty
// bottle, two 1s go onto the first bottle and the two 2s come back: 2 + 2 + 2 = 6.
// ParkThreeInTheEmptyBottle takes 3 + 3 moves and a last one for the single 1 left behind, 7 in
// all. The case names become test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    HandMade, SolverKnownPositions,
    ::testing::Values(
        KnownCase{"AlreadySolved", {{1, 1, 1, 1}, {}, {2, 2, 2, 2}}, SolveOutcome::Solved, 0},
        KnownCase{"NoBalls", {{}, {}}, SolveOutcome::Solved, 0},
        KnownCase{"OneBallHome", {{1}, {1, 1, 1}}, SolveOutcome::Solved, 1},
        // Each half must pass through the empty bottle before the other colour can settle.
        KnownCase{"SwapHalves", {{1, 1, 2, 2}, {2, 2, 1, 1}, {}}, SolveOutcome::Solved, 6},
        // Only two balls are out of place, but one must wait in the empty bottle and come back out.
        KnownCase{"EmptyBottleDetour", {{1, 1, 1, 2}, {2, 2, 2, 1}, {}}, SolveOutcome::Solved, 3},
        KnownCase{
            "ParkThreeInTheEmptyBottle", {{2, 1, 1, 1}, {1, 2, 2, 2}, {}}, SolveOutcome::Solved, 7},
        KnownCase{"BothFullNoRoom", {{1, 2, 1, 2}, {2, 1, 2, 1}}, SolveOutcome::Unsolvable, 0},
        // A dozen positions can be reached, none of them won.
        KnownCase{"MovesLeadNowhere",
                  {{3, 3, 3}, {1, 2, 3}, {1, 2, 2}, {1, 1, 2}},
                  SolveOutcome::Unsolvable,
                  0},
        KnownCase{"ThreeOfAColourNeverFinish", {{1, 1, 1}, {}}, SolveOutcome::Unsolvable, 0},
        // Eight of a colour fill two bottles.
        KnownCase{"EightOfAColour",
                  {{1, 1, 1, 1}, {1, 1, 1, 2}, {2, 2, 2}, {1}},
                  SolveOutcome::Solved,
                  2}),
    [](const ::testing::TestParamInfo<KnownCase>& test) { return test.param.name; });

TEST(SolverTest, GivesUpAtTheStateLimitAndSaysSo) {
    const Board board = BoardOfBalls({{1, 2, 3, 4},
                                      {5, 6, 7, 8},
                                      {2, 3, 4, 5},
                                      {6, 7, 8, 1},
                                      {3, 4, 5, 6},
                                      {7, 8, 1, 2},
                                      {4, 5, 6, 7},
                                      {8, 1, 2, 3},
                                      {},
                                      {}});
    const SolveResult result = Solve(board, {.maxStates = 50});
    // GaveUp is kept apart from Unsolvable: running out of states proves nothing about the board.
    EXPECT_EQ(result.outcome, SolveOutcome::GaveUp);
    EXPECT_LE(result.statesSeen, 50u);
    EXPECT_TRUE(result.solution.empty());
}

TEST(SolverTest, RefusesBoardsLargerThanTheLayout) {
    EXPECT_THROW(Solve(Board(std::vector<Bottle>(19))), std::invalid_argument);
}

// Plain breadth-first search over canonical positions: slow, but too simple to be wrong. The
// solver's estimate and pruning must never change the answer it gives.
std::optional<int> ReferenceShortest(const Board& start) {
    // Sorting the bottle codes makes boards that differ just in the order of their bottles share
    // one key, which is sound because that order affects neither winning nor the number of moves
    // needed.
    const auto key = [](const Board& board) {
        std::vector<std::uint16_t> codes;
        for (const Bottle& bottle : board.Bottles()) codes.push_back(bottle.Code());
        std::sort(codes.begin(), codes.end());
        return codes;
    };
    // Holds the depth of each position found and doubles as the visited set.
    std::map<std::vector<std::uint16_t>, int> depth{{key(start), 0}};
    std::deque<Board> queue{start};
    while (!queue.empty()) {
        const Board board = queue.front();
        queue.pop_front();
        const int d = depth[key(board)];
        // The queue hands out positions in order of depth, so the first won board to come out is
        // at the shortest distance.
        if (board.IsWon()) return d;
        for (int from = 0; from < board.Size(); ++from) {
            for (int to = 0; to < board.Size(); ++to) {
                if (!board.CanMove({from, to})) continue;
                Board next = board;
                next.Apply({from, to});
                // The insertion fails for a known key, so the first and smallest depth stays and
                // the position is not queued twice.
                if (depth.emplace(key(next), d + 1).second) queue.push_back(next);
            }
        }
    }
    // The queue ran dry, so each position that can be reached was looked at and none was won.
    return std::nullopt;
}

// Random small boards, with bottles of every fill and up to two bottles' worth of room, so that
// plenty are unsolvable and many solutions need detours.
Board RandomSmallBoard(SplitMix64& random) {
    // Draws 2 to 4 colours, then as many bottles as colours plus 0 to 2 more.
    const int colours = 2 + static_cast<int>(random.Below(3));
    const int bottles = colours + static_cast<int>(random.Below(3));
    std::vector<int> balls;
    for (int colour = 1; colour <= colours; ++colour)
        balls.insert(balls.end(), BOTTLE_CAPACITY, colour);
    // A Fisher-Yates shuffle from the back: the last unsettled ball swaps with one at index 0 to i
    // - 1, itself included.
    for (std::size_t i = balls.size(); i > 1; --i)
        std::swap(balls[i - 1], balls[random.Below(static_cast<std::uint32_t>(i))]);
    std::vector<std::vector<int>> filled(bottles);
    for (int ball : balls) {
        std::vector<int>* bottle;
        // Draws again while the chosen bottle is full. This ends because there are at least as
        // many bottles as colours, and each colour brings one bottleful, so a ball still in hand
        // means a free place.
        do {
            bottle = &filled[random.Below(bottles)];
        } while (bottle->size() == BOTTLE_CAPACITY);
        bottle->push_back(ball);
    }
    return BoardOfBalls(filled);
}

TEST(SolverTest, AgreesWithPlainBreadthFirstSearch) {
    // The fixed seed gives the same 300 boards on each run, so a failure can be repeated.
    SplitMix64 random(7);
    int solvable = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const Board board = RandomSmallBoard(random);
        SCOPED_TRACE(board.Describe());
        const std::optional<int> expected = ReferenceShortest(board);
        const SolveResult result = Solve(board);
        if (!expected) {
            EXPECT_EQ(result.outcome, SolveOutcome::Unsolvable);
            continue;
        }
        ++solvable;
        ASSERT_EQ(result.outcome, SolveOutcome::Solved);
        EXPECT_EQ(result.moves, *expected);
        ExpectSolutionWins(board, result);
    }
    // Both kinds of answer must have been exercised for the comparison to mean anything.
    EXPECT_GT(solvable, 30);
    EXPECT_LT(solvable, 270);
}

}  // namespace
}  // namespace LevelTools
