#pragma once
// A time zone answers one question, the UTC offset in force at an instant; the conversions
// between UTC and local clock time, and the local-day boundaries every daily rule uses, are built
// on it here once, so each zone kind (system, fixed, POSIX rule) stays a few lines.
#include <chrono>

namespace KPlugin::Time {

using UtcSeconds = std::chrono::sys_seconds;
using LocalSeconds = std::chrono::local_seconds;
// A local calendar date and clock time, as the device's clock shows it.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

class TimeZone {
public:
    virtual ~TimeZone() = default;

    // Local clock time minus UTC at the instant: +3600 s for UTC+1.
    virtual std::chrono::seconds OffsetAt(UtcSeconds instant) const = 0;

    LocalSeconds ToLocal(UtcSeconds instant) const;

    // A local time the clock shows twice (when it falls back) is the earlier instant. One it
    // never shows (when it springs forward) is read with the offset in force before the jump, so
    // 02:30 on a day the clock jumps from 02:00 to 03:00 is the instant shown as 03:30.
    UtcSeconds ToUtc(LocalSeconds local) const;

    // The first instant of the local calendar day, also on days whose midnight a change of
    // offset skips or repeats.
    UtcSeconds StartOfDay(std::chrono::local_days day) const;
};

}  // namespace KPlugin::Time
