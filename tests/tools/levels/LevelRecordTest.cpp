/*
 * Converts between level records and playable boards in both directions, and checks the layout
 * sizes. BoardOf drops the 0 codes, builds a bottle per list and fills up with empty bottles to
 * bottleCount. RecordOf keeps just the bottles with balls and the total count, so a round trip
 * loses the places of the empty ones.
 */
#include "tools/levels/LevelRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace LevelTools {
namespace {

TEST(LevelRecordTest, BoardSkipsZerosAndAddsTheEmptyBottlesLast) {
    const LevelRecord record{
        .id = 1, .level = 1, .bottleCount = 4, .infoLists = {{1, 0, 2}, {0, 0, 2, 1}}};
    const Board board = BoardOf(record);
    EXPECT_EQ(board.Bottles(),
              (std::vector<Bottle>{Bottle::FromBalls(std::vector{1, 2}),
                                   Bottle::FromBalls(std::vector{2, 1}), Bottle(), Bottle()}));
}

TEST(LevelRecordTest, TooSmallABottleCountGivesNoEmptyBottles) {
    // Two lists against a count of 1: the lists win and no bottle is dropped.
    const LevelRecord record{.bottleCount = 1, .infoLists = {{1, 1}, {1, 1}}};
    EXPECT_EQ(BoardOf(record).Size(), 2);
}

TEST(LevelRecordTest, RejectsBoardsTheGameCannotBuild) {
    // One step past each limit: a fifth ball, colour 9 where 8 is the highest, a code below 0 and
    // a 19th bottle.
    const LevelRecord tooManyBalls{.bottleCount = 2, .infoLists = {{1, 1, 1, 1, 1}}};
    const LevelRecord unknownColour{.bottleCount = 2, .infoLists = {{1, 9}}};
    const LevelRecord negativeCode{.bottleCount = 2, .infoLists = {{-1}}};
    const LevelRecord tooManyBottles{.bottleCount = 19, .infoLists = {{1}}};
    for (const LevelRecord& record : {tooManyBalls, unknownColour, negativeCode, tooManyBottles}) {
        EXPECT_THROW(BoardOf(record), std::invalid_argument);
    }
}

TEST(LevelRecordTest, RecordOfABoardRoundTrips) {
    const Board board({Bottle::FromBalls(std::vector{3, 1}), Bottle(),
                       Bottle::FromBalls(std::vector{1, 3, 3}), Bottle()});
    const LevelRecord record = RecordOf(42, board);
    EXPECT_EQ(record.id, 42);
    EXPECT_EQ(record.level, 42);
    EXPECT_EQ(record.bottleCount, 4);
    EXPECT_EQ(record.infoLists, (std::vector<std::vector<int>>{{3, 1}, {1, 3, 3}}));
    // The empty bottles move to the end, where the game puts them; nothing else changes.
    EXPECT_EQ(BoardOf(record).Bottles(),
              (std::vector<Bottle>{board.Bottles()[0], board.Bottles()[2], Bottle(), Bottle()}));
}

TEST(LevelRecordTest, RowsAndColumnsFollowTheBoardLayout) {
    struct Case {
        int bottles, rows, columns;
    };
    // In these cases up to 5 bottles take one row, up to 12 take two, and more take three. Columns
    // are the bottles divided by the rows, rounded up: 7 / 2 gives 4 and 17 / 3 gives 6.
    const Case cases[] = {{2, 1, 2},  {5, 1, 5},  {6, 2, 3},  {7, 2, 4},  {10, 2, 5},
                          {11, 2, 6}, {12, 2, 6}, {13, 3, 5}, {17, 3, 6}, {18, 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottles);
        EXPECT_EQ(LayoutRows(c.bottles), c.rows);
        EXPECT_EQ(LayoutColumns(c.bottles), c.columns);
    }
}

}  // namespace
}  // namespace LevelTools
