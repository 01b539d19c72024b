/*
 * Converts between table records and boards, and works out the layout of a board on screen.
 * BoardOf places the bottles with lists first and fills up with empty ones; RecordOf goes the
 * other way and keeps empty bottles merely as part of the count.
 */
#include "tools/levels/LevelRecord.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace LevelTools {

Board BoardOf(const LevelRecord& record) {
    std::vector<Bottle> bottles;
    for (std::size_t i = 0; i < record.infoLists.size(); ++i) {
        // Dropping zeros closes gaps, so the codes 1,0,2 become a bottle of 1 and 2. A list of
        // zeros alone still yields a bottle, an empty one.
        std::vector<int> balls;
        std::copy_if(record.infoLists[i].begin(), record.infoLists[i].end(),
                     std::back_inserter(balls), [](int code) { return code != 0; });
        try {
            bottles.push_back(Bottle::FromBalls(balls));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("bottle " + std::to_string(i + 1) + ": " + error.what());
        }
    }
    // Two lists with a bottleCount of 4 add two empty bottles. A count below the number of lists
    // adds none and drops no list.
    const int empties = std::max(0, record.bottleCount - static_cast<int>(record.infoLists.size()));
    bottles.resize(bottles.size() + empties);
    if (bottles.size() > MAX_BOARD_BOTTLES) {
        throw std::invalid_argument("the board holds at most 18 bottles, not " +
                                    std::to_string(bottles.size()));
    }
    return Board(std::move(bottles));
}

LevelRecord RecordOf(int id, const Board& board) {
    LevelRecord record;
    record.id = id;
    record.level = id;
    record.bottleCount = board.Size();
    record.row = LayoutRows(board.Size());
    record.column = LayoutColumns(board.Size());
    for (const Bottle& bottle : board.Bottles()) {
        // An empty bottle standing between filled ones therefore moves to the end when the record
        // is turned back into a board.
        if (bottle.IsEmpty()) continue;
        std::vector<int>& balls = record.infoLists.emplace_back();
        for (int slot = 0; slot < bottle.Count(); ++slot) balls.push_back(bottle.At(slot));
    }
    return record;
}

int LayoutRows(int bottles) {
    const int perRow = bottles <= 10 ? 5 : 6;
    // Rounds up: 7 bottles at five a row give (7 + 4) / 5 = 2 rows, and LayoutColumns then gives
    // (7 + 1) / 2 = 4.
    return bottles <= perRow ? 1 : (bottles + perRow - 1) / perRow;
}

int LayoutColumns(int bottles) {
    const int rows = LayoutRows(bottles);
    return (bottles + rows - 1) / rows;
}

}  // namespace LevelTools
