/*
 * Feeds hand-made level records to the audit and compares its findings. AuditLevel turns one
 * record into bottle and colour counts, a solver result and a list of problems, which is empty for
 * a level that may ship. TableProblems looks at the IDs across the table, and FiguresByBand sums
 * up finished audits in bands of consecutive levels.
 */
#include "tools/levels/LevelAudit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LevelTools {
namespace {

LevelRecord Record(int id, int bottleCount, std::vector<std::vector<int>> lists) {
    return {.id = id, .level = id, .bottleCount = bottleCount, .infoLists = std::move(lists)};
}

TEST(LevelAuditTest, NamesEveryReasonALevelMayNotShip) {
    struct Case {
        std::string name;
        LevelRecord record;
        std::vector<std::string> problems;
    };
    // Three balls of a colour in one bottle and the fourth in another: 16 bottles and four balls
    // of each colour, so the only problem left is the count of 18.
    std::vector<std::vector<int>> eightColours;
    for (int colour = 1; colour <= 8; ++colour) eightColours.push_back({colour, colour, colour});
    for (int colour = 1; colour <= 8; ++colour) eightColours.push_back({colour});
    // Miscounted has four 1s but three 2s, which can never fill a bottle, so it fails both the
    // count and the solver. Stuck has two full bottles and no empty one, so there is no legal
    // first move.
    const Case cases[] = {
        {"Good", Record(4, 3, {{1, 1, 1, 2}, {2, 2, 2, 1}}), {}},
        {"Miscounted",
         Record(5, 3, {{1, 1, 1, 2}, {2, 2, 1}}),
         {"Check Level: 5 ColorCount: 2 Error!!!!!!!!!!!!!!!!!!!!!",
          "not proved solvable: unsolvable"}},
        {"Stuck", Record(6, 2, {{1, 2, 1, 2}, {2, 1, 2, 1}}), {"not proved solvable: unsolvable"}},
        {"AlreadyWon", Record(7, 2, {{3, 3, 3, 3}}), {"already won at the start"}},
        {"NoRoomForTheExtraBottle",
         Record(8, 18, eightColours),
         {"18 bottles leave no room for the extra bottle"}},
        {"Unbuildable",
         Record(9, 2, {{1, 1, 1, 1, 1}}),
         {"Check Level: 9 ColorCount: 1 Error!!!!!!!!!!!!!!!!!!!!!",
          "the game cannot build it: bottle 1: a bottle holds at most four balls, not 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AuditLevel(c.record).problems, c.problems);
    }
}

TEST(LevelAuditTest, CountsBottlesAndColoursAsTheGameBuildsThem) {
    // The 0 is dropped, leaving four balls in the first bottle and two colours; the three bottles
    // beyond the two lists are empty.
    const LevelAudit audit = AuditLevel(Record(3, 5, {{1, 0, 2, 1, 2}, {2, 1, 2, 1}}));
    EXPECT_EQ(audit.bottles, 5);
    EXPECT_EQ(audit.colours, 2);
    EXPECT_EQ(audit.solve.outcome, SolveOutcome::Solved);
}

TEST(LevelAuditTest, TableIdsMustCountFromOne) {
    EXPECT_TRUE(TableProblems({Record(1, 2, {}), Record(2, 2, {})}).empty());
    EXPECT_EQ(TableProblems({Record(1, 2, {}), Record(3, 2, {})}),
              std::vector<std::string>{"row 2 has ID 3, expected 2"});
    EXPECT_EQ(TableProblems({}), std::vector<std::string>{"the table has no levels"});
}

TEST(LevelAuditTest, BandFiguresCoverSolvedLevelsOnly) {
    const auto audit = [](int id, int colours, SolveOutcome outcome, int moves) {
        LevelAudit a;
        a.id = id;
        a.colours = colours;
        a.solve.outcome = outcome;
        a.solve.moves = moves;
        return a;
    };
    const std::vector<LevelAudit> audits{
        audit(1, 2, SolveOutcome::Solved, 4), audit(2, 3, SolveOutcome::Solved, 8),
        audit(3, 4, SolveOutcome::GaveUp, 0), audit(4, 5, SolveOutcome::Solved, 10),
        audit(5, 6, SolveOutcome::Unsolvable, 0)};
    // Bands of two over five levels: 1-2, 3-4 and a last one holding level 5 alone. The first
    // averages (4 + 8) / 2 = 6 moves.
    const std::vector<BandFigures> bands = FiguresByBand(audits, 2);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].firstLevel, 1);
    EXPECT_EQ(bands[0].lastLevel, 2);
    EXPECT_DOUBLE_EQ(bands[0].meanColours, 2.5);
    EXPECT_EQ(bands[0].minMoves, 4);
    EXPECT_DOUBLE_EQ(bands[0].meanMoves, 6);
    EXPECT_EQ(bands[0].maxMoves, 8);
    EXPECT_EQ(bands[1].minMoves, 10);  // the level that was given up on does not count
    EXPECT_DOUBLE_EQ(bands[1].meanMoves, 10);
    EXPECT_EQ(bands[2].firstLevel, 5);
    EXPECT_EQ(bands[2].lastLevel, 5);
    // No level of this band was solved, so its move figures are 0 instead of a division by zero.
    EXPECT_EQ(bands[2].maxMoves, 0);
    EXPECT_DOUBLE_EQ(bands[2].meanMoves, 0);
}

}  // namespace
}  // namespace LevelTools
