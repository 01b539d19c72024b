/*
 * Checks which clock the process uses while a scoped one is installed and after it is removed, and
 * how a clock shows local time in its zone. Both tests step just before the epoch, where rounding
 * and date borrowing show.
 */
#include "foundation/time/FixedOffsetZone.h"
#include "foundation/time/SystemTimeZone.h"
#include "foundation/time/WallClock.h"

#include <gtest/gtest.h>

namespace KPlugin::Time {
namespace {

using namespace std::chrono;

TEST(WallClock, InstalledClockServesUntilRemoved) {
    auto manual = std::make_shared<ManualWallClock>(UtcMilliseconds{milliseconds{1500}});
    {
        ScopedWallClock installed(manual);
        EXPECT_EQ(&WallClock::Current(), manual.get());
        EXPECT_EQ(WallClock::Current().UnixSeconds(), 1);
        // Moving back from 1500 ms gives -500 ms, which is second 0; rounding down would give -1.
        manual->Advance(milliseconds{-2000});
        EXPECT_EQ(WallClock::Current().UnixMilliseconds(), -500);
        EXPECT_EQ(WallClock::Current().UnixSeconds(), 0) << "truncated toward zero";
    }
    EXPECT_NE(dynamic_cast<const SystemWallClock*>(&WallClock::Current()), nullptr);
    EXPECT_NE(dynamic_cast<const SystemTimeZone*>(&WallClock::Current().LocalZone()), nullptr);
}

TEST(WallClock, LocalNowShowsTheZonesClock) {
    ManualWallClock clock(UtcMilliseconds{milliseconds{-250}});
    EXPECT_EQ(clock.LocalNow(), LocalDateTime{milliseconds{-250}}) << "UTC by default";
    clock.SetZone(std::make_shared<FixedOffsetZone>(-5h));
    // A quarter second before the epoch, five hours behind UTC, is 18:59:59.750 on the previous
    // day.
    EXPECT_EQ(clock.LocalNow(),
              local_days{1969y / 12 / 31} + hours{18} + milliseconds{59 * 60'000 + 59'750});
}

}  // namespace
}  // namespace KPlugin::Time
