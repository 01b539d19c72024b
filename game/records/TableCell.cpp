/*
 * Looks up a cell by column name and turns both a null reference and a None token into an
 * exception.
 */
#include "game/records/TableCell.h"

namespace Game {

JRef<JToken> TableCell(const JsonLiteDB::TableReader& row, std::string_view column) {
    JRef<JToken> cell = row[column];
    if (!cell || cell->IsNone()) {
        throw MissingColumnError("table row " + row.ToString() + " has no column \"" +
                                 std::string(column) + "\"");
    }
    return cell;
}

}  // namespace Game
