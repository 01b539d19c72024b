#pragma once
// The skins of the shop: ball skins ("BallStyle_ID"), bottle skins ("BuretStyle_ID") and
// wallpapers ("WallPaperStyle_ID"), one record per row in table order. `ID` is the number in the
// skin's sprite names ("Style{ID}_Ball{code}", "Style{ID}_buret"). Every record is built locked;
// the shop module unlocks the free first one and restores the rest from the save.
#include <string>

#include "foundation/tables/JsonLiteDB.h"

namespace Game {

using StyleRow = KPlugin::Data::JsonLiteDB::JsonLiteDB::TableReader;

struct StyleInfo {
    int ID = 0;
    std::string Name;
    int Price = 0;
    bool IsLock = true;

protected:
    // Reads "ID", "Name" and "Price"; a missing column or a cell of the wrong kind raises.
    explicit StyleInfo(const StyleRow& row);
};

struct BallStyleInfo : StyleInfo {
    explicit BallStyleInfo(const StyleRow& row) : StyleInfo(row) {}
};

struct BuretStyleInfo : StyleInfo {
    explicit BuretStyleInfo(const StyleRow& row) : StyleInfo(row) {}
};

struct WallPaperStyleInfo : StyleInfo {
    // Also reads "IsVip".
    explicit WallPaperStyleInfo(const StyleRow& row);

    // Only VIP players may use it.
    bool IsVip = false;
};

}  // namespace Game
