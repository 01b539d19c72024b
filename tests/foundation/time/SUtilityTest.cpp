/*
 * Checks day boundaries, conversion between stamps and local time, and the text forms of durations
 * and big numbers. Tests that depend on time install a manual clock with a POSIX zone rule, which
 * the functions under test then read as the current time and zone. Stamps are Unix seconds in UTC;
 * the zone matters only where a local date or time is involved.
 */
#include "foundation/time/SUtility.h"
#include "tests/foundation/support/ScopedCulture.h"
#include "tests/foundation/time/ClockFixture.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace std::chrono;
using TestSupport::ManualClockFixture;

// POSIX offsets count westward, so CET-1 is UTC+1. Summer time runs from the last Sunday of March
// at 02:00 to the last Sunday of October at 03:00.
constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";
// UTC-3, with UTC-2 in daylight time. Both changes fall at midnight, so one day a year has no
// 00:00 and another repeats its 23:00 hour.
constexpr const char* MIDNIGHT_CHANGES = "<-03>3<-02>,M10.1.0/0,M2.3.0/0";

struct DayCase {
    const char* name;
    const char* zone;
    std::int64_t now;
    std::int64_t start;
    std::int64_t end;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages.
void PrintTo(const DayCase& c, std::ostream* out) { *out << c.name; }

class LocalDay : public testing::TestWithParam<DayCase> {};

// The "today" functions take the day from the clock and the "date" functions from a local time;
// both must agree. The end is the last second before the next day, not the start plus 86399: in
// SpringForward23Hours the two are 82799 seconds apart, in FallBack25Hours 89999.
TEST_P(LocalDay, BoundariesFollowTheLocalCalendar) {
    const DayCase& c = GetParam();
    ManualClockFixture clock(c.now, c.zone);
    EXPECT_EQ(SUtility::Stamp_Today_00_00_00(), c.start);
    EXPECT_EQ(SUtility::Stamp_Today_23_59_59(), c.end);
    auto local = SUtility::Stamp_StampToTime(c.now);
    EXPECT_EQ(SUtility::Stamp_Date_00_00_00(local), c.start);
    EXPECT_EQ(SUtility::Stamp_Date_23_59_59(local), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Days, LocalDay,
    testing::Values(
        DayCase{"Summer", CENTRAL_EUROPE, 1718445600, 1718402400, 1718402400 + 86399},
        DayCase{"SpringForward23Hours", CENTRAL_EUROPE, 1711886400, 1711839600, 1711922399},
        DayCase{"FallBack25Hours", CENTRAL_EUROPE, 1730030400, 1729980000, 1730069999},
        DayCase{"LastSecondOfTheDay", CENTRAL_EUROPE, 1730069999, 1729980000, 1730069999},
        DayCase{"FirstSecondOfTheNext", CENTRAL_EUROPE, 1730070000, 1730070000, 1730070000 + 86399},
        DayCase{"DayWithoutMidnight", MIDNIGHT_CHANGES, 1728223200, 1728183600, 1728266399},
        DayCase{"DayBeforeSkippedMidnight", MIDNIGHT_CHANGES, 1728140400, 1728097200, 1728183599},
        DayCase{"MidnightRepeatedNextDay", MIDNIGHT_CHANGES, 1708178400, 1708135200, 1708225199},
        DayCase{"FarEastBeforeUtcDate", "<+14>-14", 1718402400, 1718359200, 1718445599}),
    [](const testing::TestParamInfo<DayCase>& test) { return test.param.name; });

TEST(Stamps, AreUnixTimeWhateverTheZoneAndSeason) {
    ManualClockFixture clock(1729989000,
                             CENTRAL_EUROPE);  // 02:30 CEST, first pass of the repeated hour
    EXPECT_EQ(SUtility::Stamp_NowDateTime(), 1729989000);
    clock.Clock().Advance(hours{1});  // 02:30 CET, the second pass
    EXPECT_EQ(SUtility::Stamp_NowDateTime(), 1729992600);

    auto summerNoon = local_days{2024y / 6 / 15} + hours{12};
    EXPECT_EQ(SUtility::Stamp_TimeToStamp(summerNoon), 1718445600)
        << "10:00 UTC, not shifted by the winter offset";
    EXPECT_EQ(SUtility::Stamp_StampToTime(1718445600), summerNoon);
}

// Local 08:00 in this zone is stamp 0. Half a second earlier still gives 0, and 1.5 seconds
// earlier gives -1, where rounding down would give -1 and -2.
TEST(Stamps, TruncateFractionsTowardZero) {
    ManualClockFixture clock(0, "<+08>-8");
    auto epochLocal = local_days{1970y / 1 / 1} + hours{8};
    EXPECT_EQ(SUtility::Stamp_TimeToStamp(epochLocal), 0);
    EXPECT_EQ(SUtility::Stamp_TimeToStamp(epochLocal + milliseconds{1999}), 1);
    EXPECT_EQ(SUtility::Stamp_TimeToStamp(epochLocal - milliseconds{500}), 0);
    EXPECT_EQ(SUtility::Stamp_TimeToStamp(epochLocal - milliseconds{1500}), -1);
}

TEST(Kit_NumToTime, WritesMinutesAndSecondsThenHours) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Exactly zero gives empty text, while 0.5 gives "00:00". Hours appear from 3600 on and are
    // not folded into days. For -75 the quotient -1 and the remainder -15 both keep their sign,
    // hence "-01:-15".
    for (const Case& c :
         {Case{0, ""}, Case{59.99f, "00:59"}, Case{60, "01:00"}, Case{75.9f, "01:15"},
          Case{3599, "59:59"}, Case{3600, "01:00:00"}, Case{3725, "01:02:05"},
          Case{36000, "10:00:00"}, Case{360000, "100:00:00"}, Case{0.5f, "00:00"},
          Case{-75, "-01:-15"}, Case{NAN, "00:00"}}) {
        EXPECT_EQ(SUtility::Kit_NumToTime(c.seconds), c.text) << c.seconds;
    }
}

TEST(Kit_FormatBigNum, PicksTheUnitAndRoundsHalfToEven) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // The unit is chosen before rounding, so 999999999 becomes 999.999999M and then "1000M", not
    // "1B". Ties go to the even digit: 2.5 gives 2 and 3.5 gives 4. Below 1000 the digit count has
    // no effect, and negative values get no unit.
    for (const Case& c :
         {Case{1500, 1, "1.5K"}, Case{2500, 0, "2K"}, Case{3500, 0, "4K"}, Case{1250, 1, "1.2K"},
          Case{999.5, 0, "1000"}, Case{998.5, 3, "998"}, Case{1234567, 2, "1.23M"},
          Case{999999999, 2, "1000M"}, Case{1e9, 0, "1B"}, Case{1e12, 0, "1T"},
          Case{2e15, 0, "2AA"}, Case{1e18, 0, "1AB"}, Case{1e21, 0, "1AC"}, Case{1e25, 0, "10AD"},
          Case{1e26, 0, "1AE"}, Case{-1500.5, 2, "-1500"}, Case{-0.4, 0, "0"}, Case{0, 0, "0"}}) {
        EXPECT_EQ(SUtility::Kit_FormatBigNum(c.value, c.digits), c.text)
            << c.value << " with " << c.digits;
    }
    EXPECT_THROW(SUtility::Kit_FormatBigNum(1500, 16), std::invalid_argument);
}

TEST(Kit_FormatBigNum, WritesTheCurrentCulturesDecimalSeparator) {
    TestSupport::ScopedCulture french("fr-FR");
    EXPECT_EQ(SUtility::Kit_FormatBigNum(1500, 1), "1,5K");
}

}  // namespace
