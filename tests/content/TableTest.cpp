#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/json/JArray.h"
#include "tests/content/ContentFiles.h"

namespace ContentCheck {
namespace {

using namespace KPlugin::Data::Json;

struct Column {
    std::string_view name;
    JType kind;
};

struct TableShape {
    std::string_view name;
    std::vector<Column> columns;
};

const TableShape TABLES[] = {
    {"Sign_ID", {{"ID", JType::Number}, {"Day", JType::Number}, {"Coin", JType::Number}}},
    {"Wheel_ID",
     {{"ID", JType::Number},
      {"Type", JType::Number},
      {"Count", JType::Number},
      {"Power", JType::Number}}},
    {"BallStyle_ID", {{"ID", JType::Number}, {"Name", JType::String}, {"Price", JType::Number}}},
    {"BuretStyle_ID", {{"ID", JType::Number}, {"Name", JType::String}, {"Price", JType::Number}}},
    {"WallPaperStyle_ID",
     {{"ID", JType::Number},
      {"Name", JType::String},
      {"Price", JType::Number},
      {"IsVip", JType::Bool}}},
};

// The rows of a table file, each checked against the shape's columns.
std::vector<JRef<JArray>> ReadRows(const TableShape& shape) {
    const auto table = ReadObject(ContentPath("data") / (std::string(shape.name) + ".json"));
    const auto columns = (*table)["Columes"]->AsArray();
    std::vector<std::string> names;
    for (const auto& column : *columns) {
        names.push_back(column->AsString());
    }
    std::vector<std::string> expected;
    for (const auto& column : shape.columns) {
        expected.emplace_back(column.name);
    }
    EXPECT_EQ(names, expected) << shape.name;

    std::vector<JRef<JArray>> rows;
    for (const auto& row : *(*table)["Values"]->AsArray()) {
        rows.push_back(row->AsArray());
    }
    return rows;
}

int Cell(const JRef<JArray>& row, int position) { return (*row)[position]->AsInt(); }

class Tables : public testing::TestWithParam<TableShape> {};

TEST_P(Tables, RowsFillEveryColumnWithItsKindAndIdsCountFromOne) {
    const TableShape& shape = GetParam();
    const auto rows = ReadRows(shape);
    ASSERT_FALSE(rows.empty()) << shape.name;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        ASSERT_EQ(row->Count(), static_cast<int>(shape.columns.size()))
            << shape.name << " row " << r;
        for (std::size_t c = 0; c < shape.columns.size(); ++c) {
            EXPECT_EQ((*row)[static_cast<int>(c)]->Type(), shape.columns[c].kind)
                << shape.name << " row " << r << " column " << shape.columns[c].name;
        }
        // The modules look rows up by ID and the shop reads saved skin IDs back as positions.
        EXPECT_EQ(Cell(row, 0), static_cast<int>(r) + 1) << shape.name << " row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Content, Tables, testing::ValuesIn(TABLES),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SignInTable, HasOneRowForEachDayOfTheWeek) {
    const auto rows = ReadRows(TABLES[0]);
    ASSERT_EQ(rows.size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(Cell(rows[day - 1], 1), day);
        EXPECT_GT(Cell(rows[day - 1], 2), 0) << "day " << day;
    }
}

TEST(WheelTable, SlotsCarryThePrizeTheirIconShowsAndCanBeDrawn) {
    // The wheel pairs fixed icons with its first six slots: coins, undo, coins, shuffle, coins,
    // magic wand (prize types 0, 1, 0, 2, 0, 3).
    constexpr int TYPE_BY_SLOT[] = {0, 1, 0, 2, 0, 3};
    const auto rows = ReadRows(TABLES[1]);
    ASSERT_GE(rows.size(), 6u);
    int totalPower = 0;
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        if (slot < std::size(TYPE_BY_SLOT)) {
            EXPECT_EQ(Cell(rows[slot], 1), TYPE_BY_SLOT[slot]) << "slot " << slot;
        }
        EXPECT_GT(Cell(rows[slot], 2), 0) << "slot " << slot;
        EXPECT_GE(Cell(rows[slot], 3), 0) << "slot " << slot;
        totalPower += Cell(rows[slot], 3);
    }
    // With no weight at all the draw finds no slot and the wheel never spins.
    EXPECT_GT(totalPower, 0);
}

TEST(SkinTables, TheSkinEveryPlayerStartsWithIsFreeAndPricesAreNotNegative) {
    for (const auto& shape : {TABLES[2], TABLES[3], TABLES[4]}) {
        const auto rows = ReadRows(shape);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(Cell(rows[0], 2), 0) << shape.name;
        for (const auto& row : rows) {
            EXPECT_GE(Cell(row, 2), 0) << shape.name << " ID " << Cell(row, 0);
        }
    }
}

TEST(SkinTables, TheStartingWallpaperIsNotReservedForVip) {
    // Without purchases the VIP wallpapers are left out of the shop's list, and the wallpaper every
    // player starts with must stay in it.
    const auto rows = ReadRows(TABLES[4]);
    ASSERT_FALSE(rows.empty());
    EXPECT_FALSE((*rows[0])[3]->AsBool());
}

}  // namespace
}  // namespace ContentCheck
