#pragma once
// The levels of the game, the level the player is on and how far they have unlocked, the stars
// per level, and the 90-second level clock whose remaining time gives a win its stars.
//
// `NowLevel` and `UnlockedLevel` live in the enciphered settings; the stars and the unlocked
// level are also saved under "ModLevel", and the save wins at every start. Both are kept within
// the levels that exist, whatever the stores say.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "game/records/LevelData.h"
#include "game/records/LevelInfoData.h"

namespace GameClient {

class LevelModule final : public BaseModule {
public:
    static constexpr float LEVEL_TIME = 90.0f;
    static constexpr float STARS_3_TIME = 70.0f;
    static constexpr float STARS_2_TIME = 50.0f;
    static constexpr float STARS_1_TIME = 20.0f;
    static constexpr float PER_ADD_TIME = 20.0f;

    // Reads the "Level" table (a repeated ID raises) and the saved progress.
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;
    // The game starts on the newest unlocked level.
    void Ready() override;
    std::string ToJsonKey() const override { return "ModLevel"; }
    JRef<JObject> ToJsonValue() const override;

    // Read and written straight through to the enciphered settings; a value outside
    // 1 .. MaxLevel reads as the nearest level that exists.
    int NowLevel() const;
    void SetNowLevel(int level);
    int UnlockedLevel() const;
    void SetUnlockedLevel(int level);

    // Null for an ID the table does not have.
    std::shared_ptr<const Game::LevelData> GetLevelData(int id) const;
    // Every level's progress, in level order; the records are the module's own, so a change
    // made through them (stars after a win) is what gets saved.
    std::vector<Game::LevelInfoData*> GetLevelInfos();
    // 0 to 3 from the time left: more than 70 seconds 3, more than 50 2, more than 20 1.
    int GetStars() const;
    // The clock tick, once a frame.
    void Update();

    // Screens over a level stop its clock while they are up, and several can be up at once: it
    // runs again when the last of them releases its hold, and only if the level is still on
    // (a board won meanwhile keeps its clock stopped). A release without a hold does nothing.
    void HoldClock() { ++clockHolds; }
    void ReleaseClock() {
        if (clockHolds > 0) --clockHolds;
    }
    // True while the level's clock counts down: the level is on and nothing holds it.
    bool ClockRuns() const { return IsLevelStart && clockHolds == 0; }

    int MaxLevel = 0;
    // Levels started since the last interstitial; not saved.
    int PlayNum = 0;
    float LeftOverTime = 0;
    // The level is on: set when a board starts, cleared when it is won. Holds stop the clock
    // without touching it.
    bool IsLevelStart = false;
    std::map<int, std::shared_ptr<const Game::LevelData>> dicLevelDatas;
    std::map<int, Game::LevelInfoData> dicLevelInfo;

private:
    int clockHolds = 0;

    int WithinLevels(int level) const;
    void ReadProgress(const JObject& saved);
};

}  // namespace GameClient
