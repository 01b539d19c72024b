/*
 * Loads the level table, pairs levels with progress records and keeps the current and unlocked
 * level in the settings. Init has to come first, because MaxLevel bounds the level numbers read or
 * written afterwards; Ready then moves the player to the unlocked level. Callers change the
 * progress records in place, and ToJsonValue writes them in the shape ReadProgress reads.
 */
#include "client/modules/LevelModule.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "foundation/culture/NumberParse.h"
#include "foundation/engine/SecurePrefs.h"

namespace GameClient {

using Game::LevelData;
using Game::LevelInfoData;
using KPlugin::SecurePrefs;

namespace {

constexpr const char* NOW_LEVEL_KEY = "GameModule.NowLevel";
constexpr const char* UNLOCKED_LEVEL_KEY = "GameModule.UnlockedLevel";

}  // namespace

void LevelModule::Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) {
    if (const auto table = db["Level"]) {
        auto row = table->GetReader();
        while (row.Read()) {
            auto level = std::make_shared<const LevelData>(LevelData::FromRow(row));
            // Copied out first, since the move below may leave `level` empty.
            const int id = level->ID;
            if (!dicLevelDatas.emplace(id, std::move(level)).second) {
                throw std::invalid_argument("the \"Level\" table repeats the level ID " +
                                            std::to_string(id));
            }
            MaxLevel = std::max(MaxLevel, id);
        }
    }
    const int records = static_cast<int>(dicLevelDatas.size());
    for (int number = 1; number <= records; ++number)
        dicLevelInfo.emplace(number, LevelInfoData(number, GetLevelData(number)));
    // Comes after the records are made, because ReadProgress fills existing ones and skips the
    // rest.
    ReadProgress(*(*json)["ModLevel"]->OptObject());
    cb();
}

void LevelModule::ReadProgress(const JObject& saved) {
    if (const JRef<JObject> infos = saved["LevelInfo"]->GetObject()) {
        for (const std::string& name : infos->Keys()) {
            // A name that is not a number becomes 0, which matches no record as numbering starts
            // at 1.
            auto progress = dicLevelInfo.find(KPlugin::Culture::ParseInt(name).value_or(0));
            if (progress == dicLevelInfo.end()) continue;
            progress->second.InitInfo(*(*infos)[name]->OptObject());
        }
    }
    SetUnlockedLevel(saved["UnlockMaxLevel"]->OptInt(1));
}

void LevelModule::Ready() { SetNowLevel(UnlockedLevel()); }

JRef<JObject> LevelModule::ToJsonValue() const {
    JRef<JObject> value = JObject::New();
    if (!dicLevelInfo.empty()) {
        JRef<JObject> infos = JObject::New();
        for (const auto& [number, progress] : dicLevelInfo) {
            // A negative star count keeps the level out of the save.
            if (progress.StarsCount >= 0) infos->Set(std::to_string(number), progress.ToJson());
        }
        value->Set("LevelInfo", infos);
    }
    value->Set("UnlockMaxLevel", UnlockedLevel());
    return value;
}

// A stored level beyond the table (a shorter table after an update, a hand-edited save) would
// start a level that does not exist; the nearest existing one is played instead.
int LevelModule::WithinLevels(int level) const {
    // The inner max keeps the upper bound at 1 or more when the table is empty, as std::clamp
    // needs ordered bounds. With 40 levels, 55 becomes 40 and 0 becomes 1.
    return std::clamp(level, 1, std::max(1, MaxLevel));
}

int LevelModule::NowLevel() const { return WithinLevels(SecurePrefs::GetInt(NOW_LEVEL_KEY, 1)); }
void LevelModule::SetNowLevel(int level) {
    SecurePrefs::SetInt(NOW_LEVEL_KEY, WithinLevels(level));
}
int LevelModule::UnlockedLevel() const {
    return WithinLevels(SecurePrefs::GetInt(UNLOCKED_LEVEL_KEY, 1));
}
void LevelModule::SetUnlockedLevel(int level) {
    SecurePrefs::SetInt(UNLOCKED_LEVEL_KEY, WithinLevels(level));
}

std::shared_ptr<const LevelData> LevelModule::GetLevelData(int id) const {
    const auto found = dicLevelDatas.find(id);
    return found == dicLevelDatas.end() ? nullptr : found->second;
}

std::vector<LevelInfoData*> LevelModule::GetLevelInfos() {
    std::vector<LevelInfoData*> infos;
    // Map entries do not move, so these pointers stay valid until their entry is erased.
    for (auto& [number, progress] : dicLevelInfo) infos.push_back(&progress);
    return infos;
}

int LevelModule::GetStars() const {
    // The limits are exclusive: exactly 70 seconds left gives 2 stars.
    if (LeftOverTime > STARS_3_TIME) return 3;
    if (LeftOverTime > STARS_2_TIME) return 2;
    if (LeftOverTime > STARS_1_TIME) return 1;
    return 0;
}

void LevelModule::Update() {
    if (!ClockRuns() || LeftOverTime <= 0) return;
    // Clamping stops a long frame from taking the clock below 0.
    LeftOverTime = std::clamp(LeftOverTime - Engine::Time().DeltaTime(), 0.0f, LEVEL_TIME);
}

}  // namespace GameClient
