#include "foundation/time/SUtility.h"

#include "foundation/culture/NumberFormat.h"
#include "foundation/time/WallClock.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace SUtility {
namespace {

using namespace std::chrono;
using KPlugin::Time::WallClock;

const KPlugin::Time::TimeZone& Zone() { return WallClock::Current().LocalZone(); }

std::int64_t StartOfDay(local_days day) {
    return Zone().StartOfDay(day).time_since_epoch().count();
}

// Float to int as the clock texts need it, without the undefined behaviour of an out-of-range
// cast: the range saturates and NaN counts as 0.
int Truncate(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

std::string Two(int value) { return KPlugin::Culture::FormatInteger(value, 2); }

double RoundHalfToEven(double value) {
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        rounded = 2.0 * std::round(value / 2.0);
    }
    return rounded;
}

// Scaling first and rounding the scaled value, so 2.5 rounds to 2 and 1.25 to 1.2 at one place.
double RoundToPlaces(double value, int places) {
    if (places < 0 || places > 15) {
        throw std::invalid_argument("digits must be 0 to 15");
    }
    if (std::fabs(value) >= 1e16) {
        return value;  // no fraction left to round
    }
    double scale = std::pow(10.0, places);
    return RoundHalfToEven(value * scale) / scale;
}

struct Unit {
    double divisor;
    const char* suffix;
};

constexpr Unit UNITS[] = {{1e26, "AE"}, {1e24, "AD"}, {1e21, "AC"}, {1e18, "AB"}, {1e15, "AA"},
                          {1e12, "T"},  {1e9, "B"},   {1e6, "M"},   {1e3, "K"}};

}  // namespace

std::int64_t Stamp_TimeToStamp(LocalDateTime time) {
    auto whole = floor<seconds>(time);
    auto utc = Zone().ToUtc(whole) + (time - whole);
    return duration_cast<seconds>(utc.time_since_epoch()).count();
}

LocalDateTime Stamp_StampToTime(std::int64_t stamp) {
    return Zone().ToLocal(sys_seconds{seconds{stamp}});
}

std::int64_t Stamp_NowDateTime() {
    // Straight from the clock: a local time in the hour a fall-back repeats names two instants.
    return WallClock::Current().UnixSeconds();
}

std::int64_t Stamp_Today_00_00_00() { return Stamp_Date_00_00_00(WallClock::Current().LocalNow()); }

std::int64_t Stamp_Today_23_59_59() { return Stamp_Date_23_59_59(WallClock::Current().LocalNow()); }

std::int64_t Stamp_Date_00_00_00(LocalDateTime time) { return StartOfDay(floor<days>(time)); }

std::int64_t Stamp_Date_23_59_59(LocalDateTime time) {
    return StartOfDay(floor<days>(time) + days{1}) - 1;
}

std::string Kit_NumToTime(float t) {
    if (t == 0) {
        return "";
    }
    int n = Truncate(t);
    int h = n / 3600;
    int m = Truncate(t - static_cast<float>(h * 3600)) / 60;
    int s = n % 60;
    if (n < 3600) {
        return Two(m) + ":" + Two(s);
    }
    return Two(h) + ":" + Two(m) + ":" + Two(s);
}

std::string Kit_FormatBigNum(double value, int digits) {
    for (const Unit& unit : UNITS) {
        if (value >= unit.divisor) {
            return KPlugin::Culture::FormatDouble(RoundToPlaces(value / unit.divisor, digits)) +
                   unit.suffix;
        }
    }
    return KPlugin::Culture::FormatDouble(RoundHalfToEven(value));
}

}  // namespace SUtility
