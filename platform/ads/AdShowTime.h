#pragma once
// The weekly window in which house adverts are hidden, from the configuration's "AdHideTime":
// [[StartDay, EndDay], [StartHour, EndHour]], days 0 = Sunday ... 6 = Saturday, hours of the
// local day with EndHour not included. Days are counted Monday first, so a window from Friday to
// Monday wraps past Sunday.
#include <cstdint>
#include <vector>

#include "foundation/json/JArray.h"

namespace GameClient {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JRef;

class AdShowTime {
public:
    // True when house adverts may show at this local day of week (0 = Sunday) and hour. Without a
    // setting, or with one that is not two pairs of numbers (logged), they always may.
    bool IsShow(const JRef<JArray>& adHideTime, int dayOfWeek, int hour);
    // The same for the wall clock's local time now.
    bool IsShow(const JRef<JArray>& adHideTime);

    std::int32_t StartDay = 0;
    std::int32_t EndDay = 0;
    std::int32_t StartHour = 0;
    std::int32_t EndHour = 0;
    std::vector<std::int32_t> weekDays;

    static constexpr std::int32_t allWeekDays[] = {1, 2, 3, 4, 5, 6, 0};
};

}  // namespace GameClient
