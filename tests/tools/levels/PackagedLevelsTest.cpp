// The packaged "Level" table, checked in full: what the game ships must be what the tools prove.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "BuildPaths.h"
#include "tools/levels/LevelAudit.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelTable.h"

namespace LevelTools {
namespace {

// The seed the packaged table was made from (see docs/architecture/levels.md).
constexpr std::uint64_t PACKAGED_SEED = 20240601;

// Each test runs in a process of its own, so the table is read, and solved, only by the tests that
// need it.
const std::vector<LevelRecord>& Records() {
    static const std::vector<LevelRecord> records =
        ReadLevelTableFile(std::filesystem::path(BALLSORT_SOURCE_DIR) / "content/data/Level.json");
    return records;
}

const std::vector<LevelAudit>& Audits() {
    static const std::vector<LevelAudit> audits = [] {
        std::vector<LevelAudit> result;
        for (const LevelRecord& record : Records()) result.push_back(AuditLevel(record));
        return result;
    }();
    return audits;
}

TEST(PackagedLevelsTest, HoldsAThousandLevelsNumberedFromOne) {
    EXPECT_GE(Records().size(), 1000u);
    EXPECT_EQ(TableProblems(Records()), std::vector<std::string>{});
}

TEST(PackagedLevelsTest, EveryLevelIsGoodSolvableAndFitsTheBoard) {
    for (std::size_t i = 0; i < Records().size(); ++i) {
        const LevelRecord& record = Records()[i];
        const LevelAudit& audit = Audits()[i];
        SCOPED_TRACE(LevelRowText(record));
        EXPECT_EQ(audit.problems, std::vector<std::string>{});
        EXPECT_TRUE(audit.check.message.ends_with(" Good!"));
        EXPECT_EQ(audit.solve.outcome, SolveOutcome::Solved);
        EXPECT_LE(audit.bottles, 17);
        EXPECT_LE(audit.colours, 8);
        EXPECT_EQ(record.level, record.id);
        EXPECT_EQ(record.row, LayoutRows(record.bottleCount));
        EXPECT_EQ(record.column, LayoutColumns(record.bottleCount));
    }
}

TEST(PackagedLevelsTest, OpensWithTheTwoTutorialLevels) {
    ASSERT_GE(Records().size(), 2u);
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        const LevelAudit audit = AuditLevel(Records()[level - 1]);
        EXPECT_EQ(BoardOf(Records()[level - 1]).Bottles(),
                  LevelGenerator::TutorialBoard(level).Bottles());
        EXPECT_EQ(audit.solve.moves, level);
        EXPECT_LE(audit.bottles, 3);
    }
}

TEST(PackagedLevelsTest, DifficultyNeverFallsFromOneHundredLevelsToTheNext) {
    const std::vector<BandFigures> bands = FiguresByBand(Audits(), 100);
    for (std::size_t i = 1; i < bands.size(); ++i) {
        SCOPED_TRACE(bands[i].firstLevel);
        EXPECT_GE(bands[i].meanColours, bands[i - 1].meanColours);
        EXPECT_GE(bands[i].meanMoves, bands[i - 1].meanMoves);
    }
    // Rising, not flat: the last hundred levels are well beyond the first.
    ASSERT_GE(bands.size(), 10u);
    EXPECT_GT(bands.back().meanMoves, 2 * bands.front().meanMoves);
    EXPECT_GT(bands.back().meanColours, bands.front().meanColours + 3);
}

TEST(PackagedLevelsTest, IsWhatTheGeneratorMakesFromItsSeed) {
    const int count = 100;
    ASSERT_GE(Records().size(), static_cast<std::size_t>(count));
    const std::vector<GeneratedLevel> levels = LevelGenerator(PACKAGED_SEED).Generate(count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Records()[i], RecordOf(levels[i].id, levels[i].board));
    }
}

}  // namespace
}  // namespace LevelTools
