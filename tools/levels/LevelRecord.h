#pragma once

#include <vector>

#include "tools/levels/Board.h"

namespace LevelTools {

// One row of the "Level" table as the game reads it. infoLists holds the colour codes of each
// bottle that starts with balls, bottom ball first; 0 stands for no ball.
struct LevelRecord {
    int id = 0;
    int level = 0;
    int bottleCount = 0;
    int row = 0;
    int column = 0;
    std::vector<std::vector<int>> infoLists;

    bool operator==(const LevelRecord&) const = default;
};

// The starting board the game builds from a record: one bottle per list with its zeros skipped,
// then bottleCount minus the number of lists empty bottles (none when that is negative). Throws
// std::invalid_argument for a bottle of more than four balls, a code outside 0..8 or a board of
// more than eighteen bottles.
Board BoardOf(const LevelRecord& record);

// The record of a starting board under the given level number: the bottles with balls in board
// order, the empty ones left to the bottle count, and the rows and columns of the board's layout.
LevelRecord RecordOf(int id, const Board& board);

// The board's layout: up to five bottles a row for ten bottles or fewer, otherwise up to six, in as
// few rows as that allows; LayoutColumns is the length of the longest row.
int LayoutRows(int bottles);
int LayoutColumns(int bottles);

}  // namespace LevelTools
