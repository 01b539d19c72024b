/*
 * Reads and writes the level table at four depths: the LevelInfo text of a row, a single row, a
 * whole table and a table file. LevelInfo is JSON kept as a string inside the JSON row, so it is
 * parsed a second time, by looser rules than the other cells. Rows written alone have a fixed
 * column order, whereas a whole table names its columns and is read by those names. Bad text
 * raises std::invalid_argument, with a message that names the row when the fault lies in one.
 */
#include "tools/levels/LevelTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace LevelTools {
namespace {

using Lists = std::vector<std::vector<int>>;

TEST(LevelTableTest, ReadsLevelInfoAsTheGameDoes) {
    struct Case {
        std::string text;
        Lists lists;
    };
    // Each entry of the outer array becomes one bottle, so [[]] still gives one, holding a single
    // 0, while [] gives none.
    const Case cases[] = {
        {"[[1,2,3,4],[4,3,2,1],[1,2,3,4]]", {{1, 2, 3, 4}, {4, 3, 2, 1}, {1, 2, 3, 4}}},
        {"[[1,1,2],[2,2,1]]", {{1, 1, 2}, {2, 2, 1}}},
        {"[ [ 1 , 2 ] ]", {{1, 2}}},
        // Anything that is not a whole number reads as 0, that is no ball, but still takes a place.
        {"[[1,\"x\",2]]", {{1, 0, 2}}},
        {"[[1.5,3]]", {{0, 3}}},
        {"[[]]", {{0}}},
        // Nesting is flattened, and a bare number is a bottle of one.
        {"[[1,[2,3]],4]", {{1, 2, 3}, {4}}},
        {"[]", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadLevelInfo(c.text), c.lists);
    }
    // An object, cut-off text, no text and a bare number: the whole must be a complete array,
    // although a bare number is fine inside one.
    for (const char* bad : {"{}", "[[1,2]", "", "12"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadLevelInfo(bad), std::invalid_argument);
    }
}

TEST(LevelTableTest, WritesRowsInThePackagedColumnOrder) {
    const LevelRecord record{.id = 3,
                             .level = 3,
                             .bottleCount = 5,
                             .row = 1,
                             .column = 5,
                             .infoLists = {{1, 2, 1, 2}, {2, 1, 2, 1}, {3, 3, 3}}};
    const std::string text = R"([3,3,5,1,5,"[[1,2,1,2],[2,1,2,1],[3,3,3]]"])";
    EXPECT_EQ(LevelRowText(record), text);
    EXPECT_EQ(ReadLevelRow(text), record);
    // A row without column names can be read by position alone, so it must be an array with all
    // six cells.
    EXPECT_THROW(ReadLevelRow(R"({"ID":3})"), std::invalid_argument);
    EXPECT_THROW(ReadLevelRow(R"([3,3,5])"), std::invalid_argument);
}

TEST(LevelTableTest, ReadsCellsByColumnNameInAnyOrder) {
    // LevelInfo comes first and ID sixth here, so reading by position would fail; Note matches no
    // field.
    const std::string text =
        R"({"Columes":["LevelInfo","Column","Row","BottleCount","Level","ID","Note"],
      "Values":[["[[1],[1,1,1]]",2,1,2,1,1,"extra cells are ignored"]]})";
    const std::vector<LevelRecord> records = ReadLevelTable(text);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (LevelRecord{.id = 1,
                                       .level = 1,
                                       .bottleCount = 2,
                                       .row = 1,
                                       .column = 2,
                                       .infoLists = {{1}, {1, 1, 1}}}));
}

TEST(LevelTableTest, RefusesTablesTheGameCouldNotRead) {
    const std::string columns =
        R"("Columes":["ID","Level","BottleCount","Row","Column","LevelInfo"])";
    struct Case {
        std::string text;
        std::string message;
    };
    // Rows count from 1. The short row has four cells, for ID to Row, so Column is the first one
    // lacking. A LevelInfo written as a real array is refused because a string is expected, and
    // the ID "one" is an error, not a 0 as it would be inside LevelInfo.
    const Case cases[] = {
        {"[]", "a table is a JSON object"},
        {R"({"Values":[]})", "Try to do AsArray() on None token! (name=\"Columes\")"},
        {R"({"Columes":["ID","ID"],"Values":[]})", "column \"ID\" appears twice"},
        {"{" + columns + R"(,"Values":[[1,1,2,1,2,"[[1]]"],[2,2,2,1]]})",
         "row 2: no \"Column\" cell"},
        {"{" + columns + R"(,"Values":[7]})",
         "row 1: Try to do AsArray() on Number token! (name=\"\")"},
        {"{" + columns + R"(,"Values":[[1,1,2,1,2,[[1]]]]})",
         "row 1: Try to do AsString() on Array token! (name=\"\")"},
        {"{" + columns + R"(,"Values":[["one",1,2,1,2,"[[1]]"]]})",
         "row 1: Try to do AsInt() on String token! (name=\"\")"},
        {R"({"Columes":["ID"],"Values":[[1]]})", "row 1: the table has no \"Level\" column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReadLevelTable(c.text);
            ADD_FAILURE() << "no failure";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(LevelTableTest, TableFilesRoundTrip) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "level_table_test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "Level.json";
    const std::vector<LevelRecord> records{{.id = 1,
                                            .level = 1,
                                            .bottleCount = 2,
                                            .row = 1,
                                            .column = 2,
                                            .infoLists = {{1}, {1, 1, 1}}},
                                           {.id = 2,
                                            .level = 2,
                                            .bottleCount = 3,
                                            .row = 1,
                                            .column = 3,
                                            .infoLists = {{1}, {1, 1, 1, 2}, {2, 2, 2}}}};
    WriteLevelTableFile(path, records);
    EXPECT_EQ(ReadLevelTableFile(path), records);
    // Writing no records over the same path must leave none of the two old rows behind.
    WriteLevelTableFile(path, {});
    EXPECT_TRUE(ReadLevelTableFile(path).empty());
    EXPECT_ANY_THROW(ReadLevelTableFile(folder / "missing.json"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace LevelTools
