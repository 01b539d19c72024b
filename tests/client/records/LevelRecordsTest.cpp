// The level and skin records built from table rows, and the level check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/json/JsonException.h"
#include "foundation/tables/JsonLiteDB.h"
#include "game/records/LevelData.h"
#include "game/records/LevelInfoData.h"
#include "game/records/StyleInfo.h"
#include "game/records/TableCell.h"

namespace Game {
namespace {

using KPlugin::Data::Json::JObject;

// A table store holding one "Level" row with the given "BottleCount" and "LevelInfo" cells.
JsonLiteDB OneLevel(int bottles, const std::string& cell) {
    JsonLiteDB db;
    // The cell is pasted into a JSON string, so quotes inside it must arrive already escaped for
    // JSON. ID 7, level 70, 2 rows and 3 columns are fixed here, and the tests below expect
    // exactly these values.
    db.Load(R"({"Level": {"Columes": ["ID", "Level", "BottleCount", "Row", "Column", "LevelInfo"],
                          "Values": [[7, 70, )" +
            std::to_string(bottles) + R"(, 2, 3, ")" + cell + R"("]]}})");
    return db;
}

LevelData ReadLevel(const JsonLiteDB& db) {
    // The reader has to be moved onto the row with Read before a record can be built from it.
    auto row = db["Level"]->GetReader();
    EXPECT_TRUE(row.Read());
    return LevelData::FromRow(row);
}

std::vector<std::vector<int>> Codes(const LevelData& level) {
    std::vector<std::vector<int>> codes;
    for (const LevelInfo& bottle : level.InfoList) {
        // Amount must agree with the number of codes in the same bottle; checking it here covers
        // each test that compares codes.
        EXPECT_EQ(bottle.Amount, static_cast<int>(bottle.InfoList.size()));
        codes.push_back(bottle.InfoList);
    }
    return codes;
}

TEST(LevelDataTest, StartingBottlesFromTheLevelInfoCell) {
    struct Case {
        int bottles;
        std::string cell;
        std::vector<std::vector<int>> codes;
        int empty;
    };
    // The empty bottles are BottleCount minus the filled ones in the cell: 4 bottles with 2 filled
    // leave 2, and 1 bottle with 3 filled gives -2, as the result is not clamped at zero.
    const std::vector<Case> cases{
        {4, "[[1,1,2],[2,2,1]]", {{1, 1, 2}, {2, 2, 1}}, 2},
        {5, "[[1, 2 ,3,4],[4,3,2,1],[1,2,3,4]]", {{1, 2, 3, 4}, {4, 3, 2, 1}, {1, 2, 3, 4}}, 2},
        {3, "[[1,\\\"x\\\",2]]", {{1, 0, 2}}, 2},   // a letter places no ball and still counts
        {1, "[[1],[1],[1]]", {{1}, {1}, {1}}, -2},  // fewer bottles than filled ones
        {2, "[]", {}, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cell);
        const LevelData level = ReadLevel(OneLevel(test.bottles, test.cell));
        EXPECT_EQ(level.ID, 7);
        EXPECT_EQ(level.Level, 70);
        EXPECT_EQ(level.Row, 2);
        EXPECT_EQ(level.Column, 3);
        // count is the number of filled bottles, not the BottleCount of the row.
        EXPECT_EQ(level.count, static_cast<int>(test.codes.size()));
        EXPECT_EQ(Codes(level), test.codes);
        EXPECT_EQ(level.EmptyBottleCount, test.empty);
    }
}

TEST(LevelDataTest, BrokenRowsRaise) {
    // An unclosed array fails in the parser, so the exception type is fixed; "{}" is valid JSON of
    // the wrong kind, and there any exception will do.
    EXPECT_THROW(ReadLevel(OneLevel(2, "[[1,1")), KPlugin::Data::Json::JsonException);
    EXPECT_ANY_THROW(ReadLevel(OneLevel(2, "{}"))) << "not an array";

    JsonLiteDB db;
    db.Load(
        R"({"Level": {"Columes": ["ID", "Level", "Row", "Column", "LevelInfo"], "Values": [[1, 1, 1, 1, "[]"]]}})");
    // The message is checked as well as the type, so that a broken table names the column it
    // lacks; FAIL covers the case where nothing is thrown.
    try {
        ReadLevel(db);
        FAIL() << "a row without BottleCount was read";
    } catch (const MissingColumnError& error) {
        EXPECT_NE(std::string(error.what()).find("\"BottleCount\""), std::string::npos);
    }
}

TEST(LevelDataTest, CheckLevelWantsEveryCodeFourTimes) {
    struct Case {
        std::string cell;
        std::string line;
    };
    // Codes are counted over all bottles together. In the second row 1 and 2 each occur four times
    // but 3 only three times, so three colours are reported with an error. In the third, 0 counts
    // as a second colour and occurs three times.
    const std::vector<Case> cases{
        {"[[1,2,3,4],[4,3,2,1],[1,2,3,4],[4,3,2,1]]", "Check Level: 70 ColorCount: 4 Good!"},
        {"[[1,1,2,2],[2,2,1,3],[1,3,3]]",
         "Check Level: 70 ColorCount: 3 Error!!!!!!!!!!!!!!!!!!!!!"},
        {"[[1,1,1,1],[0,0,0]]",
         "Check Level: 70 ColorCount: 2 Error!!!!!!!!!!!!!!!!!!!!!"},  // zeros are counted too
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cell);
        const LevelData level = ReadLevel(OneLevel(5, test.cell));
        // The recorder is created after the level is read and anew for each row, so the single
        // line expected below is the one CheckLevel writes.
        Engine::LogRecorder log;
        const LevelCheck check = level.CheckLevel();
        // The expected result and log level follow from the end of the expected line, so a row
        // needs no separate flag.
        const bool good = test.line.ends_with("Good!");
        EXPECT_EQ(check.good, good);
        EXPECT_EQ(check.line, test.line);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, good ? Engine::LogLevel::Info : Engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, test.line);
    }
}

TEST(LevelInfoDataTest, LevelOneStartsOpenAndTheRestLocked) {
    const LevelInfoData first(1, nullptr);
    const LevelInfoData second(2, nullptr);
    // Zero stars means open but not yet won any, -1 means locked; only the number of the level
    // differs between these two.
    EXPECT_EQ(first.StarsCount, 0);
    EXPECT_FALSE(first.IsLock());
    EXPECT_EQ(second.StarsCount, -1);
    EXPECT_TRUE(second.IsLock());
}

TEST(LevelInfoDataTest, SavedFormReadsLeniently) {
    LevelInfoData level(3, nullptr);
    // One record reads all the forms in turn, so the order matters: "{}" after 3 stars shows that
    // a missing value sets 0 instead of keeping the old count, and the last row leaves the 2 that
    // ToJson must write.
    for (const auto& [saved, stars] :
         std::vector<std::pair<std::string, int>>{{R"({"Stars": 3})", 3},
                                                  {"{}", 0},
                                                  {R"({"Stars": "many"})", 0},
                                                  {R"({"Stars": 2})", 2}}) {
        SCOPED_TRACE(saved);
        level.InitInfo(*JObject::Parse(saved));
        EXPECT_EQ(level.StarsCount, stars);
    }
    EXPECT_EQ(level.ToJson()->ToString(), R"({"Stars":2})");
}

TEST(StyleInfoTest, SkinsAreBuiltLockedFromTheirRows) {
    JsonLiteDB db;
    // The ball table has no IsVip column and must still load, while the bottle table leaves out
    // Price, which its record requires.
    db.Load(R"({"BallStyle_ID": {"Columes": ["ID", "Name", "Price"], "Values": [[2, "Candy", 300]]},
                "WallPaperStyle_ID": {"Columes": ["ID", "Name", "Price", "IsVip"], "Values": [[9, "Aurora", 2000, true]]},
                "BuretStyle_ID": {"Columes": ["ID", "Name"], "Values": [[1, "Glass"]]}})");
    auto balls = db["BallStyle_ID"]->GetReader();
    ASSERT_TRUE(balls.Read());
    const BallStyleInfo ball(balls);
    EXPECT_EQ(ball.ID, 2);
    EXPECT_EQ(ball.Name, "Candy");
    EXPECT_EQ(ball.Price, 300);
    // The lock is not a column of the table; a skin built from its row starts locked.
    EXPECT_TRUE(ball.IsLock);

    auto wallpapers = db["WallPaperStyle_ID"]->GetReader();
    ASSERT_TRUE(wallpapers.Read());
    const WallPaperStyleInfo wallpaper(wallpapers);
    EXPECT_TRUE(wallpaper.IsVip);
    EXPECT_TRUE(wallpaper.IsLock);

    auto bottles = db["BuretStyle_ID"]->GetReader();
    ASSERT_TRUE(bottles.Read());
    // The braces matter: with parentheses the statement would declare a new variable named bottles
    // instead of building a record from the reader.
    EXPECT_THROW(BuretStyleInfo{bottles}, MissingColumnError) << "no price";
}

}  // namespace
}  // namespace Game
