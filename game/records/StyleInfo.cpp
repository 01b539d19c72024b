/*
 * Fills skin records from table rows by column name; the base part reads the shared columns before
 * the wallpaper adds its own.
 */
#include "game/records/StyleInfo.h"

#include "game/records/TableCell.h"

namespace Game {

StyleInfo::StyleInfo(const StyleRow& row)
    : ID(TableCell(row, "ID")->AsInt()),
      Name(TableCell(row, "Name")->AsString()),
      Price(TableCell(row, "Price")->AsInt()) {}

WallPaperStyleInfo::WallPaperStyleInfo(const StyleRow& row)
    : StyleInfo(row), IsVip(TableCell(row, "IsVip")->AsBool()) {}

}  // namespace Game
