/*
 * Defines the game's analytics events and sends them with optional named parameters. The list and
 * vector forms of Trigger end in the one taking StatParams: the list is copied to a vector, Param
 * folds that flat sequence into key and value pairs, and the last form passes them with the
 * event's id to the client's analytics module. LevelStartMilestones links level numbers to their
 * own events, so callers can look one up instead of testing each number.
 */
#include "platform/analytics/StatEvent.h"

#include <stdexcept>

#include "client/Client.h"
#include "engine/core/Log.h"
#include "platform/AnalytcsModule.h"

namespace GameClient {

// The ids follow no strict rule from the C++ names: LevelStart is "Level_Start", but
// LuckyTurnUpgrade is "LuckyTurn_Upgrade". Write each id out rather than deriving it.
const StatEvent StatEvent::LevelStart{"Level_Start"};
// Each numbered event from here to LevelStart3000 also has a row in LevelStartMilestones; a new
// one needs both, with the same number.
const StatEvent StatEvent::LevelStart1{"Level_Start_1"};
const StatEvent StatEvent::LevelStart5{"Level_Start_5"};
const StatEvent StatEvent::LevelStart10{"Level_Start_10"};
const StatEvent StatEvent::LevelStart20{"Level_Start_20"};
const StatEvent StatEvent::LevelStart50{"Level_Start_50"};
const StatEvent StatEvent::LevelStart100{"Level_Start_100"};
const StatEvent StatEvent::LevelStart200{"Level_Start_200"};
const StatEvent StatEvent::LevelStart300{"Level_Start_300"};
const StatEvent StatEvent::LevelStart500{"Level_Start_500"};
const StatEvent StatEvent::LevelStart1000{"Level_Start_1000"};
const StatEvent StatEvent::LevelStart1500{"Level_Start_1500"};
const StatEvent StatEvent::LevelStart2000{"Level_Start_2000"};
const StatEvent StatEvent::LevelStart2500{"Level_Start_2500"};
const StatEvent StatEvent::LevelStart3000{"Level_Start_3000"};
const StatEvent StatEvent::LevelSuccess{"Level_Success"};
const StatEvent StatEvent::LevelQuit{"Level_Quit"};
const StatEvent StatEvent::UseBackRune{"Use_Back_Rune"};
const StatEvent StatEvent::UseSeekRune{"Use_Seek_Rune"};
const StatEvent StatEvent::UseTransformRune{"Use_Transform_Rune"};
const StatEvent StatEvent::BuyGameGrid{"Buy_Game_Grid"};
const StatEvent StatEvent::BuyBackRune{"Buy_Back_Rune"};
const StatEvent StatEvent::BuySeekRune{"Buy_Seek_Rune"};
const StatEvent StatEvent::BuyTransformRune{"Buy_Transform_Rune"};
const StatEvent StatEvent::LuckyTurnUpgrade{"LuckyTurn_Upgrade"};
// The advert reward events come in pairs, a Click and a Finish for each placement, with Any as the
// pair not tied to one.
const StatEvent StatEvent::AdRewardAnyClick{"Ad_Reward_Any_Click"};
const StatEvent StatEvent::AdRewardAnyFinish{"Ad_Reward_Any_Finish"};
const StatEvent StatEvent::AdRewardDoubleSignClick{"Ad_Reward_DoubleSign_Click"};
const StatEvent StatEvent::AdRewardDoubleSignFinish{"Ad_Reward_DoubleSign_Finish"};
const StatEvent StatEvent::AdRewardLuckyTurnClick{"Ad_Reward_LuckyTurn_Click"};
const StatEvent StatEvent::AdRewardLuckyTurnFinish{"Ad_Reward_LuckyTurn_Finish"};
const StatEvent StatEvent::AdRewardGetCoinClick{"Ad_Reward_GetCoin_Click"};
const StatEvent StatEvent::AdRewardGetCoinFinish{"Ad_Reward_GetCoin_Finish"};
const StatEvent StatEvent::AdRewardTrySkinClick{"Ad_Reward_TrySkin_Click"};
const StatEvent StatEvent::AdRewardTrySkinFinish{"Ad_Reward_TrySkin_Finish"};
const StatEvent StatEvent::AdRewardGetRuneClick{"Ad_Reward_GetRune_Click"};
const StatEvent StatEvent::AdRewardGetRuneFinish{"Ad_Reward_GetRune_Finish"};
const StatEvent StatEvent::AdRewardPiggyBankClick{"Ad_Reward_PiggyBank_Click"};
const StatEvent StatEvent::AdRewardPiggyBankFinish{"Ad_Reward_PiggyBank_Finish"};
const StatEvent StatEvent::AdRewardGameGridClick{"Ad_Reward_GameGrid_Click"};
const StatEvent StatEvent::AdRewardGameGridFinish{"Ad_Reward_GameGrid_Finish"};
const StatEvent StatEvent::UnlockWallpaper{"Unlock_Wallpaper"};
const StatEvent StatEvent::ChangeWallpaper{"Change_Wallpaper"};
const StatEvent StatEvent::AdIsPlay{"Ad_Is_Play"};
const StatEvent StatEvent::AdIsLevelPlay{"Ad_Is_Level_Play"};
const StatEvent StatEvent::AdIsResumePlay{"Ad_Is_Resume_Play"};
const StatEvent StatEvent::UserProperty{"UserProperty"};
const StatEvent StatEvent::PiggyBank1BuyFinish{"Piggy_Bank_1_Buy_Finish"};
const StatEvent StatEvent::PiggyBank3BuyFinish{"Piggy_Bank_3_Buy_Finish"};
const StatEvent StatEvent::PiggyBank5BuyFinish{"Piggy_Bank_5_Buy_Finish"};
const StatEvent StatEvent::GiftPackBuyFinish{"Gift_Pack_Buy_Finish"};
const StatEvent StatEvent::TimePackBuyFinish{"Time_Pack_Buy_Finish"};
const StatEvent StatEvent::VIPWeekBuyFinish{"VIP_Week_Buy_Finish"};
const StatEvent StatEvent::VIPMonthBuyFinish{"VIP_Month_Buy_Finish"};
const StatEvent StatEvent::StorePack1BuyFinish{"Store_Pack_1_Buy_Finish"};
const StatEvent StatEvent::Gold1000BuyFinish{"Gold_1000_Buy_Finish"};
const StatEvent StatEvent::RemoveAdBuyFinish{"Remove_Ad_Buy_Finish"};

// Reads the values alternately as key and value and keeps their order: {"level", 5, "mode",
// "easy"} gives level = 5, then mode = "easy".
StatParams StatEvent::Param(const std::vector<StatValue>& values) {
    // An odd count is logged but not fatal. The loop then leaves out the last value, so {"level",
    // 5, "mode"} still yields level = 5.
    if (values.size() % 2 != 0) Engine::Log::Error("Param should be pair!");
    StatParams parameters;
    // Comparing i + 1 with the size, rather than i with size - 1, keeps an empty list from
    // wrapping round to a huge unsigned bound.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        std::string key = values[i].Text();
        // A repeated key throws instead of overwriting the first. Trigger does not catch it, so
        // the event is not sent and the exception reaches the caller. The linear scan suits the
        // short lists written at call sites.
        for (const auto& [existing, value] : parameters)
            if (existing == key)
                throw std::invalid_argument("an analytics parameter named " + key + " twice");
        parameters.emplace_back(std::move(key), values[i + 1]);
    }
    return parameters;
}

void StatEvent::Trigger(std::initializer_list<StatValue> values) const {
    // The explicit vector selects the other overload; passing the list on unchanged would call
    // this one again without end.
    Trigger(std::vector<StatValue>(values));
}

// Param runs before the client is looked up, so a repeated key throws even in a run that has no
// analytics.
void StatEvent::Trigger(const std::vector<StatValue>& values) const { Trigger(Param(values)); }

void StatEvent::Trigger(const StatParams& parameters) const {
    Client* client = Client::Ins();
    // Without a client or its analytics module the event is dropped silently, so game code can
    // trigger events without checking first.
    if (client && client->Analytcs) client->Analytcs->Event(_id, "", parameters);
}

// Rows are in ascending order of level, and levels between them, such as 30, have none. The plain
// LevelStart is left out because it belongs to no single number.
const std::vector<std::pair<int, const StatEvent*>>& StatEvent::LevelStartMilestones() {
    // Holds pointers to the constants above, not copies, and lives until the program ends, so
    // callers may keep the returned reference.
    static const std::vector<std::pair<int, const StatEvent*>> milestones = {
        {1, &LevelStart1},       {5, &LevelStart5},       {10, &LevelStart10},
        {20, &LevelStart20},     {50, &LevelStart50},     {100, &LevelStart100},
        {200, &LevelStart200},   {300, &LevelStart300},   {500, &LevelStart500},
        {1000, &LevelStart1000}, {1500, &LevelStart1500}, {2000, &LevelStart2000},
        {2500, &LevelStart2500}, {3000, &LevelStart3000},
    };
    return milestones;
}

}  // namespace GameClient
