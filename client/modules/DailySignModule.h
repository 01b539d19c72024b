#pragma once
// The seven-day sign-in calendar: once per calendar day the player collects the coins of the
// next day of the streak, twice as many when signing by video. Owns the sign-in button's red dot.
//
// A missed day makes the status Break, which the dialog treats like CanGet: the streak goes on
// where it stopped. Only a completed week starts over, on the day after the seventh reward.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "client/BaseModule.h"
#include "client/ClientEvent.h"
#include "client/modules/NotifyMark.h"

namespace GameClient {

struct SignItemData {
    int ID = 0;
    int DayNum = 0;
    // Coins of the day.
    int Count = 0;
};

struct SignItemInfo {
    SignItemData data;
    // Sprite of the reward icon.
    std::string ImgPath;
};

enum class DailyStatus { None = 0, CanGet = 1, AlreadyGet = 2, Break = 3 };

class DailySignModule final : public BaseModule {
public:
    static constexpr std::int64_t ONE_DAY_SECONDS = 86400;
    static constexpr int WEEK_DAYS = 7;

    // Needs the rows 1 to 7 of "Sign_ID".
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;
    void Destroy() override;
    std::string ToJsonKey() const override { return "ModDailySign"; }
    JRef<JObject> ToJsonValue() const override;

    DailyStatus Status() const;
    bool IsCanSign() const { return Status() != DailyStatus::AlreadyGet; }
    // Days 1 to 7; nothing for other numbers.
    const SignItemInfo* GetDayReward(int dayNum) const;
    // Collects the next day's coins, doubled for a video sign-in, and saves. On a day that cannot
    // be signed (already signed, or a finished week not yet closed by CheckSign) nothing changes
    // and nothing is returned.
    const SignItemInfo* Sign(bool isAdSign);
    // Starts a new week once the seventh reward was collected on an earlier day.
    void CheckSign();
    void BreakSign();
    void CheckNotify();

    std::map<int, SignItemData> dicItemData;
    std::map<int, SignItemInfo> dicReward;
    // Days of the streak collected, 0 to 7.
    int DayNum = 0;
    std::int64_t LastSignTime = 0;
    NotifyMark Mark;

private:
    ListenerToken dayListener = 0;
};

}  // namespace GameClient
