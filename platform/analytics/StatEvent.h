#pragma once
// The catalogue of the game's analytics events: one named object per event, triggered from the
// screens and modules with key/value pairs and reported to the host through the analytics module.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/StatValue.h"

namespace GameClient {

class StatEvent {
public:
    explicit StatEvent(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }

    // Values read as key, value, key, value ...
    void Trigger(std::initializer_list<StatValue> values) const;
    void Trigger(const std::vector<StatValue>& values) const;
    void Trigger(const StatParams& parameters) const;

    // The pairs as a map, keys as text. An odd count logs "Param should be pair!" and drops the
    // last value; a key given twice throws std::invalid_argument.
    static StatParams Param(const std::vector<StatValue>& values);

    // The level numbers that have an event of their own after "Level_Start", ascending.
    static const std::vector<std::pair<int, const StatEvent*>>& LevelStartMilestones();

    static const StatEvent LevelStart;
    static const StatEvent LevelStart1;
    static const StatEvent LevelStart5;
    static const StatEvent LevelStart10;
    static const StatEvent LevelStart20;
    static const StatEvent LevelStart50;
    static const StatEvent LevelStart100;
    static const StatEvent LevelStart200;
    static const StatEvent LevelStart300;
    static const StatEvent LevelStart500;
    static const StatEvent LevelStart1000;
    static const StatEvent LevelStart1500;
    static const StatEvent LevelStart2000;
    static const StatEvent LevelStart2500;
    static const StatEvent LevelStart3000;
    static const StatEvent LevelSuccess;
    static const StatEvent LevelQuit;
    static const StatEvent UseBackRune;
    static const StatEvent UseSeekRune;
    static const StatEvent UseTransformRune;
    static const StatEvent BuyGameGrid;
    static const StatEvent BuyBackRune;
    static const StatEvent BuySeekRune;
    static const StatEvent BuyTransformRune;
    static const StatEvent LuckyTurnUpgrade;
    static const StatEvent AdRewardAnyClick;
    static const StatEvent AdRewardAnyFinish;
    static const StatEvent AdRewardDoubleSignClick;
    static const StatEvent AdRewardDoubleSignFinish;
    static const StatEvent AdRewardLuckyTurnClick;
    static const StatEvent AdRewardLuckyTurnFinish;
    static const StatEvent AdRewardGetCoinClick;
    static const StatEvent AdRewardGetCoinFinish;
    static const StatEvent AdRewardTrySkinClick;
    static const StatEvent AdRewardTrySkinFinish;
    static const StatEvent AdRewardGetRuneClick;
    static const StatEvent AdRewardGetRuneFinish;
    static const StatEvent AdRewardPiggyBankClick;
    static const StatEvent AdRewardPiggyBankFinish;
    static const StatEvent AdRewardGameGridClick;
    static const StatEvent AdRewardGameGridFinish;
    static const StatEvent UnlockWallpaper;
    static const StatEvent ChangeWallpaper;
    static const StatEvent AdIsPlay;
    static const StatEvent AdIsLevelPlay;
    static const StatEvent AdIsResumePlay;
    static const StatEvent UserProperty;
    static const StatEvent PiggyBank1BuyFinish;
    static const StatEvent PiggyBank3BuyFinish;
    static const StatEvent PiggyBank5BuyFinish;
    static const StatEvent GiftPackBuyFinish;
    static const StatEvent TimePackBuyFinish;
    static const StatEvent VIPWeekBuyFinish;
    static const StatEvent VIPMonthBuyFinish;
    static const StatEvent StorePack1BuyFinish;
    static const StatEvent Gold1000BuyFinish;
    static const StatEvent RemoveAdBuyFinish;

private:
    std::string _id;
};

// The keys and values a rewarded-video report names its screen by.
namespace StatScene {
inline constexpr const char* SCENES = "scenes";
inline constexpr const char* SCENE = "scene";
inline constexpr const char* LOCAL = "local";
}  // namespace StatScene

}  // namespace GameClient
