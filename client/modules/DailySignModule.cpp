/*
 * Runs the sign-in streak from two saved values, the time of the last sign-in and the number of
 * days collected. Init builds the reward table and restores those values, Status compares the time
 * with the start of today, and Sign pays out and moves both values on. The red dot follows Status,
 * so it is refreshed after a sign-in and when GameModule announces a new day.
 */
#include "client/modules/DailySignModule.h"

#include <stdexcept>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "foundation/time/SUtility.h"
#include "game/records/TableCell.h"

namespace GameClient {
namespace {

// Indexed by day minus one, so days 3 and 4 share "Icon_Coin_3".
constexpr std::array<const char*, DailySignModule::WEEK_DAYS> ICONS = {
    "Icon_Coin_1", "Icon_Coin_2", "Icon_Coin_3", "Icon_Coin_3",
    "Icon_Coin_4", "Icon_Coin_4", "Icon_Coin_5"};

}  // namespace

void DailySignModule::Init(const JsonLiteDB& db, const JRef<JObject>& json,
                           std::function<void()> cb) {
    const auto table = db["Sign_ID"];
    if (!table) throw std::invalid_argument("the table \"Sign_ID\" is missing");
    auto row = table->GetReader();
    while (row.Read()) {
        const SignItemData item{Game::TableCell(row, "ID")->AsInt(),
                                Game::TableCell(row, "Day")->AsInt(),
                                Game::TableCell(row, "Coin")->AsInt()};
        // If an ID occurs twice, the later row wins.
        dicItemData[item.ID] = item;
    }
    for (int day = 1; day <= WEEK_DAYS; ++day) {
        // Days are matched against the ID column, not Day. Rows with other IDs stay in dicItemData
        // but give no reward.
        const auto item = dicItemData.find(day);
        if (item == dicItemData.end())
            throw std::invalid_argument("the table \"Sign_ID\" has no row " + std::to_string(day));
        dicReward[day] = SignItemInfo{item->second, ICONS[day - 1]};
    }
    // The listener captures `this`, so Destroy has to remove it before the module goes away.
    dayListener = GameModule::EventOnTomorrow.Register(
        [this](const ClientEvent&, const EventArgs&) { CheckNotify(); });

    const JRef<JObject> saved = (*json)["ModDailySign"]->OptObject();
    LastSignTime = (*saved)["LastSignTime"]->OptLong(0);
    DayNum = (*saved)["DayNum"]->OptInt(0);
    CheckSign();
    CheckNotify();
    cb();
}

void DailySignModule::Destroy() { GameModule::EventOnTomorrow.Remove(dayListener); }

JRef<JObject> DailySignModule::ToJsonValue() const {
    JRef<JObject> value = JObject::New();
    value->Set("LastSignTime", LastSignTime);
    value->Set("DayNum", DayNum);
    return value;
}

DailyStatus DailySignModule::Status() const {
    if (LastSignTime == 0) return DailyStatus::CanGet;
    // With today starting at 1000000, a sign-in at 1000500 is AlreadyGet, one at 913600 is exactly
    // 86400 seconds back and still CanGet, and one at 913599 is Break. A stamp in the future also
    // counts as AlreadyGet.
    const std::int64_t today = SUtility::Stamp_Today_00_00_00();
    if (LastSignTime >= today) return DailyStatus::AlreadyGet;
    if (today - LastSignTime <= ONE_DAY_SECONDS) return DailyStatus::CanGet;
    return DailyStatus::Break;
}

const SignItemInfo* DailySignModule::GetDayReward(int dayNum) const {
    const auto reward = dicReward.find(dayNum);
    return reward == dicReward.end() ? nullptr : &reward->second;
}

const SignItemInfo* DailySignModule::Sign(bool isAdSign) {
    // Looked up before DayNum moves on: with DayNum 2 this is the reward of day 3, and a count of
    // 50 pays 100 for a video sign-in. The pointer refers to the entry in dicReward.
    const SignItemInfo* reward = GetDayReward(DayNum + 1);
    if (!IsCanSign() || !reward) return nullptr;
    GameModule& game = *Client::Ins()->Game;
    game.SetPlayerGold(game.PlayerGold() + reward->data.Count * (isAdSign ? 2 : 1));
    LastSignTime = SUtility::Stamp_NowDateTime();
    DayNum += 1;
    CheckNotify();
    Client::Ins()->Save();
    return reward;
}

void DailySignModule::CheckSign() {
    // A week finished today keeps DayNum at 7, so the calendar still shows it complete; the reset
    // waits until Status changes.
    if (DayNum >= WEEK_DAYS && Status() != DailyStatus::AlreadyGet) DayNum = 0;
}

void DailySignModule::BreakSign() {
    DayNum = 0;
    Client::Ins()->Save();
}

void DailySignModule::CheckNotify() { Mark.ChangeNotify(Status() != DailyStatus::AlreadyGet); }

}  // namespace GameClient
