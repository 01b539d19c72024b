#pragma once
// The player's progress on one level: its stars, or -1 while the level has not been reached.
#include <memory>

#include "foundation/json/JObject.h"
#include "game/records/LevelData.h"

namespace Game {

struct LevelInfoData {
    // Level 1 starts reached with no stars; every other level starts locked. `data` is the level
    // record of that number, or null when the table has none.
    LevelInfoData(int levelIndex, std::shared_ptr<const LevelData> data);

    int LevelIndex = 0;
    std::shared_ptr<const LevelData> Data;
    int StarsCount = -1;

    bool IsLock() const { return StarsCount < 0; }

    // The saved form {"Stars": n}; a missing or non-numeric "Stars" reads as 0.
    void InitInfo(const KPlugin::Data::Json::JObject& json);
    KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> ToJson() const;
};

}  // namespace Game
