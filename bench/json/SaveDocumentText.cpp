/*
 * Builds a JSON save document from fixed values and prints it as one string. Small helpers each
 * return a new object or array, and SaveDocumentText places them under the module keys. The level
 * count is the one input that changes the text.
 */
#include "bench/json/SaveDocumentText.h"

#include <string>

#include "foundation/json/Json.h"

namespace {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

constexpr int BALL_STYLES = 60;
constexpr int BURET_STYLES = 30;
constexpr int WALLPAPER_STYLES = 40;

// As the level module saves it: {"Stars": n} under each reached level's number.
JRef<JObject> LevelProgress(int levels) {
    JRef<JObject> infos = JObject::New();
    for (int number = 1; number <= levels; ++number) {
        JRef<JObject> progress = JObject::New();
        // Cycles through 3, 2, 1, 0: level 1 gives 7 % 4 = 3, level 2 gives 14 % 4 = 2, level 4
        // gives 28 % 4 = 0.
        progress->Set("Stars", number * 7 % 4);
        infos->Set(std::to_string(number), progress);
    }
    JRef<JObject> value = JObject::New();
    value->Set("LevelInfo", infos);
    // One past the last level written; with levels = 0 LevelInfo stays empty and this is 1.
    value->Set("UnlockMaxLevel", levels + 1);
    return value;
}

JRef<JArray> Locks(int styles) {
    JRef<JArray> locks = JArray::New();
    for (int style = 0; style < styles; ++style) {
        // False at 0, 3, 6 and so on, true elsewhere: 60 styles give 20 false and 40 true.
        locks->Add(JToken::Create(style % 3 != 0));
    }
    return locks;
}

JRef<JObject> Shop() {
    JRef<JObject> value = JObject::New();
    value->Set("BallStyleInfo", Locks(BALL_STYLES));
    value->Set("BuretStyleInfo", Locks(BURET_STYLES));
    value->Set("WallPapaerStyleInfo", Locks(WALLPAPER_STYLES));
    value->Set("CurrentStyleInfo", JArray::New(std::vector<int>{4, 2, 7}));
    return value;
}

JRef<JObject> Game() {
    JRef<JObject> value = JObject::New();
    value->Set("CurrentPaperIndex", 3);
    value->Set("TodayTime235959", std::int64_t{1767139199});
    value->Set("IsAlreadyPraise", true);
    value->Set("IsFirstPraise", false);
    value->Set("StampFirstPraise", std::int64_t{1767052800});
    value->Set("IsNoADS", false);
    return value;
}

JRef<JObject> Pair(const char* first, std::int64_t firstValue, const char* second,
                   int secondValue) {
    JRef<JObject> value = JObject::New();
    value->Set(first, firstValue);
    value->Set(second, secondValue);
    return value;
}

}  // namespace

std::string SaveDocumentText(int levels) {
    JRef<JObject> document = JObject::New();
    document->Set("ModGame", Game());
    document->Set("ModLevel", LevelProgress(levels));
    document->Set("modShop", Shop());
    document->Set("ModDailySign", Pair("LastSignTime", 1767052800, "DayNum", 5));
    document->Set("ModScan", Pair("LastScanTime", 1767052800, "TodayScanTimes", 2));
    JRef<JObject> turns = Pair("LastTurnTime", 1767052800, "TodayTurnTimes", 1);
    // Pair makes two members; the third goes in before the object is placed in the document.
    turns->Set("UpgradeTimes", 4);
    document->Set("ModLuckyTurn", turns);
    return document->ToString();
}
