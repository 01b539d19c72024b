/*
 * Keeps one process-wide clock slot through which time and zone are read. An empty slot means the
 * system clock, and the derived readings are all computed from the current clock's own time and
 * zone.
 */
#include "foundation/time/WallClock.h"

#include "foundation/time/FixedOffsetZone.h"
#include "foundation/time/SystemTimeZone.h"

#include <utility>

namespace KPlugin::Time {
namespace {

std::shared_ptr<const WallClock>& Installed() {
    static std::shared_ptr<const WallClock> clock;
    return clock;
}

std::shared_ptr<const TimeZone> Utc() {
    static const auto utc = std::make_shared<const FixedOffsetZone>(std::chrono::seconds{0});
    return utc;
}

}  // namespace

std::int64_t WallClock::UnixMilliseconds() const { return Now().time_since_epoch().count(); }

std::int64_t WallClock::UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

LocalDateTime WallClock::LocalNow() const {
    UtcMilliseconds now = Now();
    // Zones work in whole seconds, so the milliseconds are set aside and added back. Rounding down
    // keeps them non-negative before 1970.
    UtcSeconds whole = std::chrono::floor<std::chrono::seconds>(now);
    return LocalZone().ToLocal(whole) + (now - whole);
}

// The slot owns an installed clock, so don't keep this reference across an Install.
const WallClock& WallClock::Current() {
    static const SystemWallClock system;
    const auto& clock = Installed();
    return clock ? *clock : system;
}

std::shared_ptr<const WallClock> WallClock::Install(std::shared_ptr<const WallClock> clock) {
    // Returns null if the system clock was serving; installing that null again restores it.
    return std::exchange(Installed(), std::move(clock));
}

UtcMilliseconds SystemWallClock::Now() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

const TimeZone& SystemWallClock::LocalZone() const {
    static const SystemTimeZone zone;
    return zone;
}

ManualWallClock::ManualWallClock(UtcMilliseconds now, std::shared_ptr<const TimeZone> zone)
    : now_(now) {
    SetZone(std::move(zone));
}

void ManualWallClock::SetZone(std::shared_ptr<const TimeZone> zone) {
    // LocalZone dereferences zone_, so it must never be null.
    zone_ = zone ? std::move(zone) : Utc();
}

}  // namespace KPlugin::Time
