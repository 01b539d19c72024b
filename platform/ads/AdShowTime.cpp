/*
 * Decides whether house adverts may show by testing a day and hour against a configured weekly
 * window. The shorter overload takes both from the local clock and passes them to the other, which
 * rewrites the window fields and weekDays from the setting before testing. An advert is hidden
 * only when day and hour both fall inside.
 */
#include "platform/ads/AdShowTime.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "engine/core/Log.h"
#include "foundation/time/WallClock.h"

namespace GameClient {
namespace {

// The pair at `index` when it holds two numbers.
bool ReadPair(const JArray& setting, int index, std::int32_t& first, std::int32_t& second) {
    const JRef<JArray> pair = setting[index]->GetArray();
    if (!pair || pair->Count() < 2 || !(*pair)[0]->IsNumber() || !(*pair)[1]->IsNumber())
        return false;
    first = (*pair)[0]->OptInt(0);
    second = (*pair)[1]->OptInt(0);
    return true;
}

}  // namespace

bool AdShowTime::IsShow(const JRef<JArray>& adHideTime, int dayOfWeek, int hour) {
    if (!adHideTime) return true;
    const auto begin = std::begin(allWeekDays);
    const auto end = std::end(allWeekDays);
    const bool read = adHideTime->Count() >= 2 && ReadPair(*adHideTime, 0, StartDay, EndDay) &&
                      ReadPair(*adHideTime, 1, StartHour, EndHour);
    // A day outside 0 to 6 is not found, so it ends up at end just like an unreadable setting.
    const auto start = read ? std::find(begin, end, StartDay) : end;
    const auto last = read ? std::find(begin, end, EndDay) : end;
    if (start == end || last == end) {
        // A setting that cannot be a window hides nothing rather than stopping the adverts.
        Engine::Log::Warning("[AdModule] AdHideTime " + adHideTime->ToString() +
                             " is not [[day, day], [hour, hour]] with days 0 to 6; ignored");
        return true;
    }
    weekDays.clear();
    if (last >= start) {
        weekDays.assign(start, last + 1);
    } else {
        // The list stays Monday first: [5, 1] gives start at index 4 and last at index 0, so
        // weekDays becomes {1, 5, 6, 0}.
        weekDays.assign(begin, last + 1);
        weekDays.insert(weekDays.end(), start, end);
    }
    if (std::find(weekDays.begin(), weekDays.end(), dayOfWeek) == weekDays.end()) return true;
    if (hour < StartHour) return true;
    // With hours [8, 20], 8 and 19 are hidden and 20 shows again.
    return hour >= EndHour;
}

bool AdShowTime::IsShow(const JRef<JArray>& adHideTime) {
    using namespace std::chrono;
    // Read once, so the day and the hour belong to the same instant even at midnight.
    const auto now = KPlugin::Time::WallClock::Current().LocalNow();
    const local_days day = floor<days>(now);
    const int dayOfWeek = static_cast<int>(weekday(day).c_encoding());
    const int hour = static_cast<int>(duration_cast<hours>(now - day).count());
    return IsShow(adHideTime, dayOfWeek, hour);
}

}  // namespace GameClient
