/*
 * Works out a notification's moment in local time from the wall clock, then converts it to UTC
 * milliseconds.
 */
#include "client/modules/NotificationInfo.h"

#include "foundation/time/WallClock.h"

namespace GameClient {

using namespace std::chrono;
using KPlugin::Time::LocalDateTime;
using KPlugin::Time::WallClock;

LocalDateTime NotificationTime::ToDateTime() {
    const LocalDateTime now = WallClock::Current().LocalNow();
    if (AddSecond != 0) return now + seconds(AddSecond);
    const local_days today = floor<days>(now);
    if (Hour == -1) Hour = static_cast<int>(floor<hours>(now - today).count());
    // At 14:25 with only Minute 10 given, this is 14:10 today, a moment already past; Schedule
    // moves repeating ones on.
    return today + hours(Hour) + minutes(Minute == -1 ? 0 : Minute) +
           seconds(Second == -1 ? 0 : Second);
}

std::int64_t NotificationTime::ToTimeMillis() {
    const LocalDateTime local = ToDateTime();
    const WallClock& clock = WallClock::Current();
    const seconds offset = clock.LocalZone().OffsetAt(floor<seconds>(clock.Now()));
    // At an offset of +2 hours, 20:30 local becomes 18:30 UTC.
    return (local.time_since_epoch() - offset).count();
}

}  // namespace GameClient
