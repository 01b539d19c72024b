/*
 * Keeps one level's star count and its saved form; a locked level is saved as -1, while its number
 * and record are not saved but given at construction.
 */
#include "game/records/LevelInfoData.h"

namespace Game {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

LevelInfoData::LevelInfoData(int levelIndex, std::shared_ptr<const LevelData> data)
    : LevelIndex(levelIndex), Data(std::move(data)), StarsCount(levelIndex == 1 ? 0 : -1) {}

void LevelInfoData::InitInfo(const JObject& json) { StarsCount = json["Stars"]->OptInt(0); }

JRef<JObject> LevelInfoData::ToJson() const {
    JRef<JObject> json = JObject::New();
    json->Set("Stars", StarsCount);
    return json;
}

}  // namespace Game
