/*
 * Checks the joining of JSON table files into one JSON object keyed by file name, first with small
 * files written to disk and then with the packaged database of the build. The fixture owns a
 * folder that is emptied before and removed after a test; Table writes a file there and hands back
 * the path that JoinTables takes. The last test works without the fixture: it repeats the join
 * over the content folder, compares the text with the build's output, then loads that output into
 * the runtime table store.
 */
#include "tools/datapack/TablePack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "BuildPaths.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/Json.h"
#include "foundation/tables/JsonLiteDB.h"

namespace DataPack {
namespace {

using KPlugin::Data::Json::JObject;

class TablePackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CTest runs the tests of this fixture side by side, so each gets a folder of its own.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  (std::string("table_pack_") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "other");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Table(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder_ / name;
        // The stream is a temporary, so it is closed, and its text written out, before the path is
        // returned.
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(TablePackTest, JoinsTablesUnderTheirFileNamesInNameOrder) {
    const auto wheel =
        Table("Wheel_ID.json", R"({"Columes":["ID","Coin"],"Values":[[1,20],[2,50]]})");
    const auto level =
        Table("Level.json", R"({"Columes":["ID","LevelInfo"],"Values":[[1,"[[1],[1,1,1]]"]]})");
    // Wheel_ID goes in first but Level comes out first, so the order of the arguments does not
    // show in the text.
    EXPECT_EQ(JoinTables({wheel, level}),
              R"({"Level":{"Columes":["ID","LevelInfo"],"Values":[[1,"[[1],[1,1,1]]"]]},)"
              R"("Wheel_ID":{"Columes":["ID","Coin"],"Values":[[1,20],[2,50]]}})");
    EXPECT_EQ(JoinTables({}), "{}");
}

TEST_F(TablePackTest, RefusesWhatTheTableStoreCouldNotLoad) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // Columns and rows are counted from 1 in the messages: 7 is the second column name, and 2 the
    // second row.
    const Case cases[] = {
        {R"([1,2])", "a table file holds one JSON object"},
        {R"({"Columes":["ID"])", "Input doesn't evaluate to proper JSON text"},
        {R"({"Values":[]})", "\"Columes\" is not an array of column names"},
        {R"({"Columes":["ID",7],"Values":[]})", "column 2 has no name"},
        {R"({"Columes":["ID","ID"],"Values":[]})", "column \"ID\" appears twice"},
        {R"({"Columes":["ID"]})", "\"Values\" is not an array of rows"},
        {R"({"Columes":["ID"],"Values":[[1],2]})", "row 2 is not an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A valid table stands beside the bad one, so the path in the message must be that of the
        // file at fault.
        const auto good = Table("Good.json", R"({"Columes":[],"Values":[]})");
        const auto bad = Table("Bad.json", c.text);
        try {
            JoinTables({good, bad});
            ADD_FAILURE() << "joined";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), bad.string() + ": " + c.fault);
        }
    }
}

TEST_F(TablePackTest, RefusesTwoFilesForOneTableAndMissingFiles) {
    const auto first = Table("Level.json", R"({"Columes":[],"Values":[]})");
    // The folder differs but the table name is Level again, and the joined object can hold one
    // table per name.
    const auto second = Table("other/Level.json", R"({"Columes":[],"Values":[]})");
    EXPECT_THROW(JoinTables({first, second}), std::invalid_argument);
    EXPECT_THROW(JoinTables({folder_ / "Missing.json"}), std::system_error);
}

// The build joins every table file of content/data; the packaged database must hold each of them.
TEST(PackagedDataTest, HoldsEveryTableOfTheContentFolder) {
    // directory_iterator gives no fixed order; the comparison below can hold because JoinTables
    // sorts by name.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(BALLSORT_SOURCE_DIR) / "content/data")) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    const std::string packaged = KPlugin::Files::ReadFileText(
        std::filesystem::path(BALLSORT_BINARY_DIR) / "content/Data.json");
    EXPECT_EQ(packaged, JoinTables(files));
    const auto data = JObject::Parse(packaged);
    ASSERT_TRUE(data);
    for (const auto& file : files) EXPECT_TRUE((*data)[TableNameOf(file)]->IsObject()) << file;

    // And the game's own table store loads it, reading level rows by column name.
    KPlugin::Data::JsonLiteDB::JsonLiteDB store;
    store.Load(packaged);
    ASSERT_TRUE(store.inited());
    const auto levels = store["Level"];
    ASSERT_TRUE(levels);
    EXPECT_GE(levels->RowsCount(), 1000);
    auto reader = levels->GetReader();
    // Read has to succeed before cells are fetched, as it puts the reader on a row.
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader["ID"]->AsInt(), 1);
    EXPECT_EQ(reader["LevelInfo"]->AsString(), "[[1],[1,1,1]]");
}

}  // namespace
}  // namespace DataPack
