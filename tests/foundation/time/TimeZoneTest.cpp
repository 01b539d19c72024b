/*
 * Checks time zone offsets and conversions between UTC and local time, mainly for zones described
 * by POSIX rules. Fixed instants with known offsets come first, then a sweep that compares the
 * rule reader with the system's zone, and last the local times that a clock change skips or
 * repeats.
 */
#include "foundation/time/FixedOffsetZone.h"
#include "foundation/time/PosixTimeZone.h"
#include "foundation/time/SystemTimeZone.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <optional>
#include <string>

namespace KPlugin::Time {
namespace {

using namespace std::chrono;

// The sign is the reverse of the usual notation: CET-1 means one hour ahead of UTC. A change with
// no time written happens at 02:00 local time.
constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";
// Daylight time that begins and ends at midnight, as Brazil's did: some days lack a midnight.
constexpr const char* MIDNIGHT_CHANGES = "<-03>3<-02>,M10.1.0/0,M2.3.0/0";

UtcSeconds At(std::int64_t unix) { return UtcSeconds{seconds{unix}}; }

// Builds a wall-clock reading with no zone attached; its instant depends on the zone that converts
// it.
LocalSeconds Local(int y, unsigned m, unsigned d, int hour, int minute = 0) {
    return local_days{year{y} / m / d} + hours{hour} + minutes{minute};
}

TEST(PosixTimeZone, ReadsEveryRuleForm) {
    struct Case {
        const char* rule;
        std::int64_t instant;
        seconds offset;
    };
    // Cases in pairs one second apart pin the exact moment of a change. For J60 the change is
    // midnight at UTC-2 on March 1, which is 1709258400; the zero-based day 59 comes exactly one
    // day earlier in the leap year 2024. In the southern rule daylight time spans the new year, so
    // its start lies later in the year than its end.
    for (const Case& c : {
             Case{"UTC0", 1718402400, 0s},
             Case{"<+08>-8", 1718402400, 8h},
             Case{"IST-5:30", 1718402400, 5h + 30min},
             Case{"<-0330>3:30", 1718402400, -(3h + 30min)},
             Case{CENTRAL_EUROPE, 1711846799, 1h},  // 01:59:59 CET, last second of winter time
             Case{CENTRAL_EUROPE, 1711846800, 2h},  // 03:00:00 CEST
             Case{CENTRAL_EUROPE, 1729990799, 2h},
             Case{CENTRAL_EUROPE, 1729990800, 1h},
             Case{"EST5EDT", 1710053999, -5h},  // United States rules when none are written
             Case{"EST5EDT", 1710054000, -4h},
             Case{"NZST-12NZDT,M9.5.0,M4.1.0/3", 1704067200, 13h},  // January: southern summer
             Case{"NZST-12NZDT,M9.5.0,M4.1.0/3", 1718402400, 12h},
             Case{"XST2XDT1,J60/0,J300/0", 1709258399,
                  -2h},  // J60 is March 1: Feb 29 is not counted
             Case{"XST2XDT1,J60/0,J300/0", 1709258400, -1h},
             Case{"XST2XDT1,59/0,299/0", 1709171999, -2h},  // zero-based day 59 is Feb 29 in 2024
             Case{"XST2XDT1,59/0,299/0", 1709172000, -1h},
         }) {
        EXPECT_EQ(PosixTimeZone(c.rule).OffsetAt(At(c.instant)), c.offset)
            << c.rule << " at " << c.instant;
    }
}

// Each rule breaks one thing, such as a name under three characters, an offset over 24 hours,
// month 13, week 6, a start with no end, trailing text, J0 where J days count from 1, or a change
// time past 167 hours.
TEST(PosixTimeZone, RejectsMalformedRules) {
    for (const char* rule :
         {"", "CET", "CE-1", "CET-25", "CET-1CEST,M13.1.0,M10.5.0", "CET-1CEST,M3.6.0,M10.5.0",
          "CET-1CEST,M3.5.0", "CET-1CEST,M3.5.0,M10.5.0/3x", "CET-1CEST,J0,J300", "<+0>-1",
          "CET-1CEST,M3.5.0,M10.5.0/168"}) {
        EXPECT_THROW(PosixTimeZone{rule}, std::invalid_argument) << rule;
    }
}

// glibc reads the same rules independently; both must agree at every quarter hour of a year
// and at each second around the changes.
class AgreesWithTheCLibrary : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            // The value is copied because the following setenv may invalidate the pointer from
            // getenv.
            saved_ = tz;
        }
        ::setenv("TZ", GetParam(), 1);
    }
    void TearDown() override {
        // An empty optional means that TZ was not set at all, so it is removed again instead of
        // being set to empty text. tzset then makes the C library take up the restored value for
        // later tests.
        saved_ ? ::setenv("TZ", saved_->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_P(AgreesWithTheCLibrary, AtEveryQuarterHourOf2024) {
    SystemTimeZone system;
    PosixTimeZone rule(GetParam());
    // The range covers 2024 and a day on either side. Checking t - 1 as well tests both sides of a
    // change that falls on a quarter hour. ASSERT stops at the first mismatch, since one wrong
    // rule could otherwise fail thousands of times.
    for (std::int64_t t = 1704067200 - 86400; t < 1735689600 + 86400; t += 900) {
        ASSERT_EQ(rule.OffsetAt(At(t)), system.OffsetAt(At(t))) << GetParam() << " at " << t;
        ASSERT_EQ(rule.OffsetAt(At(t - 1)), system.OffsetAt(At(t - 1)))
            << GetParam() << " at " << t - 1;
    }
}

// The last rule ends at hour 25 of its day, so that change lands at 01:00 on the next day.
INSTANTIATE_TEST_SUITE_P(Rules, AgreesWithTheCLibrary,
                         testing::Values(CENTRAL_EUROPE, MIDNIGHT_CHANGES,
                                         "NZST-12NZDT,M9.5.0,M4.1.0/3", "EST5EDT,M3.2.0,M11.1.0",
                                         "<+0545>-5:45", "XST2XDT1,J60/0,J300/25"));

// A skipped time is converted with the offset from before the change: 02:30 minus one hour is
// 01:30 UTC, which the clock shows as 03:30. A repeated time uses the earlier, summer offset and
// gives 00:30 UTC, so converting the second pass to local time and back does not return the same
// instant.
TEST(TimeZone, LocalTimesTheClockSkipsOrRepeats) {
    PosixTimeZone zone(CENTRAL_EUROPE);
    EXPECT_EQ(zone.ToUtc(Local(2024, 6, 15, 12)), At(1718445600));
    EXPECT_EQ(zone.ToUtc(Local(2024, 3, 31, 2, 30)), At(1711848600))
        << "the skipped 02:30 is read as 03:30 CEST";
    EXPECT_EQ(zone.ToUtc(Local(2024, 10, 27, 2, 30)), At(1729989000))
        << "the repeated 02:30 is its first pass";
    EXPECT_EQ(zone.ToLocal(At(1729992600)), Local(2024, 10, 27, 2, 30))
        << "the second pass shows 02:30 again";
}

TEST(TimeZone, DaysBeginAtTheirFirstInstant) {
    PosixTimeZone zone(MIDNIGHT_CHANGES);
    EXPECT_EQ(zone.StartOfDay(local_days{2024y / 10 / 6}), At(1728183600))
        << "midnight skipped: the day starts at 01:00";
    // At 02:00 UTC the clock goes back from midnight to 23:00, so the new day begins an hour
    // later, at 03:00 UTC.
    EXPECT_EQ(zone.StartOfDay(local_days{2024y / 2 / 18}), At(1708225200))
        << "the 23:00 hour repeats before it";
    EXPECT_EQ(FixedOffsetZone(8h).StartOfDay(local_days{1970y / 1 / 1}), At(-8 * 3600));
}

}  // namespace
}  // namespace KPlugin::Time
