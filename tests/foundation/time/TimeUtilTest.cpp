/*
 * Checks the current timestamp, the formatting of stamps by pattern, and fast integer-to-text
 * conversion. The manual clock runs in a zone 14 hours ahead of UTC, so any use of local time
 * would show in the results.
 */
#include "foundation/time/FastIntToString.h"
#include "foundation/time/TimeUtil.h"
#include "tests/foundation/time/ClockFixture.h"

#include <gtest/gtest.h>
#include <climits>

namespace {

TEST(TimeUtil, TimestampIsTheInstalledClocksUnixTime) {
    TestSupport::ManualClockFixture clock(1718445600, "<+14>-14");
    EXPECT_EQ(UI::TimeUtil::Timestamp(), 1718445600);
}

TEST(TimeUtil, FormatTimeWritesUtcWhateverTheZone) {
    TestSupport::ManualClockFixture clock(0, "<+14>-14");
    EXPECT_EQ(UI::TimeUtil::FormatTime(0), "1970-01-01 00:00:00");
    // An empty pattern selects the same default format as leaving the argument out.
    EXPECT_EQ(UI::TimeUtil::FormatTime(0, ""), "1970-01-01 00:00:00");
    EXPECT_EQ(UI::TimeUtil::FormatTime(-1), "1969-12-31 23:59:59");
}

TEST(TimeUtil, FormatTimePatterns) {
    struct Case {
        const char* pattern;
        const char* text;
    };
    const std::int64_t stamp = 1729990805;  // 2024-10-27 01:00:05 UTC
    // A null text marks a pattern that must throw. The zero fraction prints as ".000" with fff,
    // but FFF drops it together with the point. Quotes and the backslash make literal text, and
    // "yyyyy" pads the year to five digits.
    for (const Case& c :
         {Case{"dd/MM/yy h:mm", "27/10/24 1:00"}, Case{"yyyy.M.d HH:mm:ss", "2024.10.27 01:00:05"},
          Case{"'Day' d, H\\h", "Day 27, 1h"}, Case{"\"at\" hh:mm:ss.fff", "at 01:00:05.000"},
          Case{"ss.FFF", "05"}, Case{"%d", "27"}, Case{"yyyyy-T", "02024-T"}, Case{"y", nullptr},
          Case{"MMM d", nullptr}, Case{"dddd", nullptr}, Case{"HH tt", nullptr},
          Case{"'open", nullptr}, Case{"fffffffff", nullptr}}) {
        if (c.text) {
            EXPECT_EQ(UI::TimeUtil::FormatTime(stamp, c.pattern), c.text) << c.pattern;
        } else {
            EXPECT_THROW(UI::TimeUtil::FormatTime(stamp, c.pattern), std::invalid_argument)
                << c.pattern;
        }
    }
}

// INT_MIN is included because its magnitude does not fit in an int, so a plain negation would
// overflow.
TEST(FastIntToString, TableAndFallbackAgree) {
    for (int value : {-101, -100, -7, 0, 9, 100, 101, 12345, INT_MIN, INT_MAX}) {
        EXPECT_EQ(FastIntToString::ToStringFast(value), std::to_string(value));
    }
}

}  // namespace
