/*
 * Builds the three skin lists from their tables, lays the saved locks over them and then points at
 * the skin in use of each kind. That order matters: the locks need the lists to exist, and the
 * current pointers refer into the vectors, so growing or rebuilding a list afterwards would leave
 * them dangling. ToJsonValue writes the same layout that Init reads.
 */
#include "client/modules/ShopModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/json/JArray.h"

namespace GameClient {
namespace {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JToken;

template <typename Style>
std::vector<Style> ReadCatalogue(const JsonLiteDB& db, const std::string& name) {
    const auto table = db[name];
    // An empty table is refused as well, because front() below and in Current needs at least one
    // entry.
    if (!table || table->RowsCount() == 0)
        throw std::invalid_argument("the skin table \"" + name + "\" is missing or empty");
    std::vector<Style> styles;
    auto row = table->GetReader();
    while (row.Read()) styles.emplace_back(row);
    styles.front().IsLock = false;  // every player owns the first skin
    return styles;
}

template <typename Style>
void RestoreLocks(std::vector<Style>& styles, const JRef<JToken>& saved) {
    const JRef<JArray> locks = saved->GetArray();
    if (!locks) return;
    // The lists may differ in length after the table has changed. With 10 skins and 8 saved locks,
    // the last two keep the table's lock; with 12 saved, the extra four are ignored.
    const std::size_t known = std::min(styles.size(), static_cast<std::size_t>(locks->Count()));
    for (std::size_t i = 0; i < known; ++i) {
        const JRef<JToken> lock = (*locks)[static_cast<int>(i)];
        if (lock->IsBool()) styles[i].IsLock = lock->AsBool();
    }
}

// The entry whose position the saved ID names; the first when the ID is not one of the catalogue.
template <typename Style>
Style* Current(std::vector<Style>& styles, const JRef<JArray>& ids, int kind) {
    if (ids && kind < ids->Count()) {
        const JRef<JToken> id = (*ids)[kind];
        const double position = id->IsNumber() ? id->AsDouble() : 0;
        // Whole numbers only: 2.5 or a wrapped-around long names no skin.
        if (position >= 1 && position <= static_cast<double>(styles.size()) &&
            position == std::floor(position)) {
            // IDs count from 1 and the vector from 0, so ID 3 gives index 2. The cast comes after
            // the range check, which also turns away NaN.
            return &styles[static_cast<std::size_t>(position) - 1];
        }
    }
    return &styles.front();
}

template <typename Style>
JRef<JArray> Locks(const std::vector<Style>& styles) {
    JRef<JArray> locks = JArray::New();
    for (const Style& style : styles) locks->Add(JToken::Create(style.IsLock));
    return locks;
}

}  // namespace

void ShopModule::Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) {
    listBallStyleInfos = ReadCatalogue<Game::BallStyleInfo>(db, "BallStyle_ID");
    listBuretStyleInfos = ReadCatalogue<Game::BuretStyleInfo>(db, "BuretStyle_ID");
    listWallPaperStyleInfos = ReadCatalogue<Game::WallPaperStyleInfo>(db, "WallPaperStyle_ID");

    const JRef<JObject> saved = (*json)["modShop"]->OptObject();
    RestoreLocks(listBallStyleInfos, (*saved)["BallStyleInfo"]);
    RestoreLocks(listBuretStyleInfos, (*saved)["BuretStyleInfo"]);
    // The key is spelled exactly as ToJsonValue writes it; changing one side alone would lose the
    // saved wallpaper locks.
    RestoreLocks(listWallPaperStyleInfos, (*saved)["WallPapaerStyleInfo"]);
    const JRef<JArray> current = (*saved)["CurrentStyleInfo"]->GetArray();
    // The numbers 0, 1 and 2 are places in the saved array and must match the order in which
    // ToJsonValue adds the IDs.
    currentBallStyleInfo = Current(listBallStyleInfos, current, 0);
    currentBuretStyleInfo = Current(listBuretStyleInfos, current, 1);
    currentWallPaperStyleInfo = Current(listWallPaperStyleInfos, current, 2);
    cb();
}

JRef<JObject> ShopModule::ToJsonValue() const {
    // Init sets all three pointers, so a null one means there is no state to write yet.
    if (!currentBallStyleInfo || !currentBuretStyleInfo || !currentWallPaperStyleInfo) return {};
    JRef<JObject> value = JObject::New();
    value->Set("BallStyleInfo", Locks(listBallStyleInfos));
    value->Set("BuretStyleInfo", Locks(listBuretStyleInfos));
    value->Set("WallPapaerStyleInfo", Locks(listWallPaperStyleInfos));
    JRef<JArray> current = JArray::New();
    current->Add(JToken::Create(currentBallStyleInfo->ID));
    current->Add(JToken::Create(currentBuretStyleInfo->ID));
    current->Add(JToken::Create(currentWallPaperStyleInfo->ID));
    value->Set("CurrentStyleInfo", current);
    return value;
}

}  // namespace GameClient
