#pragma once
// The skin catalogue: ball skins, bottle skins and wallpapers from the tables, which are still
// locked and which one of each kind is in use. Saved under "modShop" (lower-case m) as the locks
// in catalogue order and the IDs of the skins in use; skin IDs run 1, 2, 3 ... in table order,
// since a saved ID is read back as a position.
//
// The save is read leniently: a lock array that is not an array, an entry that is not a boolean
// or a current skin that is not a position of the catalogue keeps the first-start value.
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "game/records/StyleInfo.h"

namespace GameClient {

class ShopModule final : public BaseModule {
public:
    // Needs at least one row in each of "BallStyle_ID", "BuretStyle_ID" and "WallPaperStyle_ID".
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;
    std::string ToJsonKey() const override { return "modShop"; }
    // Absent until the catalogue is built.
    JRef<JObject> ToJsonValue() const override;

    std::vector<Game::BallStyleInfo> listBallStyleInfos;
    std::vector<Game::BuretStyleInfo> listBuretStyleInfos;
    std::vector<Game::WallPaperStyleInfo> listWallPaperStyleInfos;
    // Entries of the lists above; the skin screens point them at another entry.
    Game::BallStyleInfo* currentBallStyleInfo = nullptr;
    Game::BuretStyleInfo* currentBuretStyleInfo = nullptr;
    Game::WallPaperStyleInfo* currentWallPaperStyleInfo = nullptr;
};

}  // namespace GameClient
