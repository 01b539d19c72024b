#pragma once
// Puts the whole process on a manual clock in a chosen zone for one test.
#include "foundation/time/PosixTimeZone.h"
#include "foundation/time/WallClock.h"

#include <memory>

namespace TestSupport {

class ManualClockFixture {
public:
    explicit ManualClockFixture(std::int64_t unixSeconds, const char* zoneRule = "UTC0")
        : clock_(std::make_shared<KPlugin::Time::ManualWallClock>(
              KPlugin::Time::UtcMilliseconds{std::chrono::seconds{unixSeconds}},
              std::make_shared<KPlugin::Time::PosixTimeZone>(zoneRule))),
          installed_(clock_) {}

    KPlugin::Time::ManualWallClock& Clock() { return *clock_; }

private:
    std::shared_ptr<KPlugin::Time::ManualWallClock> clock_;
    KPlugin::Time::ScopedWallClock installed_;
};

}  // namespace TestSupport
