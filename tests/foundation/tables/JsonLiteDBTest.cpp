/*
 * Loads small JSON documents into the table store and checks what comes back through tables, rows
 * and readers. In each document a table is an object with a "Columes" array of names and a
 * "Values" array of rows. The later tests cover the store's state: before a load, after Reset,
 * after a second load and after loads that fail.
 */
#include "foundation/tables/JsonLiteDB.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/json/JsonException.h"
#include "tests/foundation/json/ThrownMessage.h"

namespace KPlugin::Data::JsonLiteDB {
namespace {

using Json::JInvalidTypeException;
using Json::JsonException;

class JsonLiteDBTest : public testing::Test {
protected:
    JsonLiteDB db;
};

TEST_F(JsonLiteDBTest, ReadsRowsByColumnName) {
    // The second row has one value for two columns, and the extra "Note" member must not disturb
    // the load.
    db.Load(R"({"T":{"Columes":["ID","Name"],"Values":[[1,"a"],[2]],"Note":"ignored"}})");
    ASSERT_TRUE(db.inited());
    const auto table = db["T"];
    ASSERT_TRUE(table);
    EXPECT_EQ(table->RowsCount(), 2);

    JsonLiteDB::TableReader reader = table->GetReader();
    // A reader starts before the first row, so a lookup gives null until Read has returned true.
    EXPECT_EQ(reader["ID"], nullptr);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader["ID"]->AsInt(), 1);
    EXPECT_EQ(reader["Name"]->AsString(), "a");
    EXPECT_EQ(reader["Price"], nullptr);
    EXPECT_EQ(reader.ToString(), R"([1,"a"])");
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader["ID"]->AsInt(), 2);
    // "Name" is a known column, but row [2] ends before it, so the result is null, just as for the
    // unknown column "Price".
    EXPECT_EQ(reader["Name"], nullptr);
    EXPECT_FALSE(reader.Read());
    // Reading past the end again stays false, and the reader then has no current row: lookups give
    // null and its text is empty.
    EXPECT_FALSE(reader.Read());
    EXPECT_EQ(reader["ID"], nullptr);
    EXPECT_EQ(reader.ToString(), "");
}

TEST_F(JsonLiteDBTest, PositionsOutsideTheTableAreAbsent) {
    db.Load(R"({"T":{"Columes":["A","B"],"Values":[[1,2],[3]]}})");
    const auto table = db["T"];
    EXPECT_EQ(table->GetColumeOrdinal("B"), 1);
    EXPECT_EQ(table->GetColumeOrdinal("C"), -1);
    EXPECT_EQ(table->GetValue(0, 1)->AsInt(), 2);
    // With two rows and two columns, the first four pairs are one step outside the table. The
    // last, (1, 1), lies inside the header's range but past the end of the short row [3].
    for (const auto& [row, column] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}, {1, 1}}) {
        EXPECT_EQ(table->GetValue(row, column), nullptr) << row << "," << column;
    }
    EXPECT_EQ(table->GetRow(1)->ToString(), "[3]");
    EXPECT_EQ(table->GetRow(-1), nullptr);
    EXPECT_EQ(table->GetRow(2), nullptr);
}

TEST_F(JsonLiteDBTest, LooksNothingUpUntilLoadedAndAfterReset) {
    EXPECT_FALSE(db.inited());
    EXPECT_EQ(db["T"], nullptr);
    db.Load(R"({"T":{"Columes":[],"Values":[]}})");
    EXPECT_TRUE(db["T"]);
    EXPECT_EQ(db["Other"], nullptr);
    db.Reset();
    EXPECT_FALSE(db.inited());
    EXPECT_EQ(db["T"], nullptr);
}

// Loading replaces the whole set of tables instead of merging: "B" is gone and "A" has its two new
// rows. The table handle taken earlier keeps the old content alive, so its reader still yields 1
// and not 5.
TEST_F(JsonLiteDBTest, ASecondDocumentReplacesEveryTable) {
    db.Load(R"({"A":{"Columes":["X"],"Values":[[1]]},"B":{"Columes":["X"],"Values":[]}})");
    const auto oldA = db["A"];
    db.Load(R"({"A":{"Columes":["X"],"Values":[[5],[6]]}})");
    EXPECT_EQ(db["B"], nullptr);
    EXPECT_EQ(db["A"]->RowsCount(), 2);
    // A reader taken before keeps walking the table it was given.
    JsonLiteDB::TableReader reader = oldA->GetReader();
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader["X"]->AsInt(), 1);
}

struct BrokenCase {
    const char* name;
    std::string document;
    std::string message;
};

class JsonLiteDBBrokenTest : public testing::TestWithParam<BrokenCase> {};

// A good document is loaded first, so the checks show that a failed load also drops the earlier
// tables. "Good" precedes the bad table in one document and must not remain as a half-finished
// result.
TEST_P(JsonLiteDBBrokenTest, StopsTheLoadAndStaysNotLoaded) {
    JsonLiteDB db;
    db.Load(R"({"Old":{"Columes":[],"Values":[]}})");
    EXPECT_EQ(ThrownMessage<std::exception>([&] { db.Load(GetParam().document); }),
              GetParam().message);
    EXPECT_FALSE(db.inited());
    EXPECT_EQ(db["Old"], nullptr);
    EXPECT_EQ(db["Good"], nullptr);
}

// An absent member is reported as a None token under the name that was asked for, while array
// elements have an empty name. In RowNotAnArray the first row is valid, so one bad row is enough
// to fail the load. The lambda turns each case's name into the test's suffix, so names must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonLiteDBBrokenTest,
    testing::Values(BrokenCase{"TableNotAnObject", R"({"Good":{"Columes":[],"Values":[]},"T":5})",
                               R"(Try to do AsObject() on Number token! (name="T"))"},
                    BrokenCase{"NoColumns", R"({"T":{"Values":[]}})",
                               R"(Try to do AsArray() on None token! (name="Columes"))"},
                    BrokenCase{"NoRows", R"({"T":{"Columes":[]}})",
                               R"(Try to do AsArray() on None token! (name="Values"))"},
                    BrokenCase{"ColumnNotAString", R"({"T":{"Columes":[1],"Values":[]}})",
                               R"(Try to do AsString() on Number token! (name=""))"},
                    BrokenCase{"RowNotAnArray", R"({"T":{"Columes":["A"],"Values":[[1],{"A":2}]}})",
                               R"(Try to do AsArray() on Object token! (name=""))"},
                    BrokenCase{"RepeatedColumn", R"({"T":{"Columes":["A","A"],"Values":[]}})",
                               R"(Repeated column "A")"},
                    BrokenCase{"NotAnObject", "[1,2]", "The table database is not a JSON object"},
                    BrokenCase{"Empty", "", "The table database is not a JSON object"}),
    [](const auto& test) { return std::string(test.param.name); });

// Unlike a document that parses but has the wrong shape, text that cannot be parsed leaves the
// loaded tables in place. Empty text does not belong here: it is among the broken cases above,
// which clear the store.
TEST_F(JsonLiteDBTest, MalformedTextLeavesTheStoreAsItWas) {
    db.Load(R"({"T":{"Columes":[],"Values":[]}})");
    EXPECT_EQ(ThrownMessage<JsonException>([&] { db.Load(R"({"T":)"); }),
              "Input doesn't evaluate to proper JSON text");
    EXPECT_TRUE(db.inited());
    EXPECT_TRUE(db["T"]);
}

}  // namespace
}  // namespace KPlugin::Data::JsonLiteDB
