#pragma once
// The wall clock and local time zone the whole game reads. The system clock serves by default; a
// test, a scripted run or the debug tools install a ManualWallClock to put every daily rule at
// any date and zone they like. Installing is main-thread only.
#include "foundation/time/TimeZone.h"

#include <cstdint>
#include <memory>

namespace KPlugin::Time {

using UtcMilliseconds = std::chrono::sys_time<std::chrono::milliseconds>;

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UtcMilliseconds Now() const = 0;
    virtual const TimeZone& LocalZone() const = 0;

    std::int64_t UnixMilliseconds() const;
    // Whole seconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
    std::int64_t UnixSeconds() const;
    LocalDateTime LocalNow() const;

    static const WallClock& Current();
    // Every later read goes to `clock` (null puts the system clock back); returns the clock it
    // replaces.
    static std::shared_ptr<const WallClock> Install(std::shared_ptr<const WallClock> clock);
};

class SystemWallClock final : public WallClock {
public:
    UtcMilliseconds Now() const override;
    const TimeZone& LocalZone() const override;
};

// A clock that stands still until it is set or advanced.
class ManualWallClock final : public WallClock {
public:
    // UTC unless given a zone.
    explicit ManualWallClock(UtcMilliseconds now, std::shared_ptr<const TimeZone> zone = nullptr);

    UtcMilliseconds Now() const override { return now_; }
    const TimeZone& LocalZone() const override { return *zone_; }

    void Set(UtcMilliseconds now) { now_ = now; }
    void Advance(std::chrono::milliseconds by) { now_ += by; }
    void SetZone(std::shared_ptr<const TimeZone> zone);

private:
    UtcMilliseconds now_;
    std::shared_ptr<const TimeZone> zone_;
};

// Installs a clock for one scope, typically a test, and puts the previous one back.
class ScopedWallClock {
public:
    explicit ScopedWallClock(std::shared_ptr<const WallClock> clock)
        : previous_(WallClock::Install(std::move(clock))) {}
    ~ScopedWallClock() { WallClock::Install(previous_); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    std::shared_ptr<const WallClock> previous_;
};

}  // namespace KPlugin::Time
