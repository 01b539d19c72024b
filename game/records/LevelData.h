#pragma once
// One level of the "Level" table: how many bottles, and the starting position as one list of
// colour codes per filled bottle. The puzzle core builds a board from it; the level module keys
// the records by `ID`.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/JsonLiteDB.h"

namespace Game {

// The balls of one bottle at the start, bottom first. Codes 1 to 8 are colours (the ball's colour
// is the code minus one); 0 is no ball, which the board builder skips. Kept as plain codes
// because 8 has no colour name and 0 none at all.
struct LevelInfo {
    std::vector<int> InfoList;
    // Entries in InfoList, zeros included.
    int Amount = 0;

    // "[1,2,3,4]": brackets dropped, split at commas, each piece a decimal number (spaces
    // allowed); a piece that is not a number reads as 0.
    static LevelInfo FromText(std::string_view text);
};

// What the consistency check found: every colour code appears exactly four times, or not.
struct LevelCheck {
    bool good = false;
    // "Check Level: 3 ColorCount: 3 Good!", as logged (at error level when not good).
    std::string line;
};

struct LevelData {
    int ID = 0;
    int Level = 0;
    int BottleCount = 0;
    std::vector<LevelInfo> InfoList;
    int Row = 0;
    int Column = 0;
    // BottleCount minus the filled bottles; negative when the table asks for too few bottles.
    int EmptyBottleCount = 0;
    // Filled bottles: the inner arrays of the "LevelInfo" cell.
    int count = 0;

    // The reader's current row. A missing column, a cell of the wrong kind or a "LevelInfo" that
    // is not a JSON array raises.
    static LevelData FromRow(const KPlugin::Data::JsonLiteDB::JsonLiteDB::TableReader& row);

    // Every colour code (0 included) must occur exactly 4 times over all bottles, so each colour
    // fills one bottle; the props rely on it. Logs its line, at error level when not good.
    LevelCheck CheckLevel() const;
};

}  // namespace Game
