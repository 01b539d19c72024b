#pragma once
// A zone given by a POSIX TZ rule, such as "CET-1CEST,M3.5.0,M10.5.0/3" (Central Europe) or
// "<+08>-8" (a fixed UTC+8): standard name and offset, then optionally a daylight name, its
// offset (one hour ahead when left out) and the two yearly change rules. As in POSIX, offsets
// count hours west of Greenwich, so "CET-1" is UTC+1. Rules are "Mm.w.d" (weekday d of week w of
// month m, week 5 being the last), "Jn" (day 1-365, February 29 never counted) or "n" (day
// 0-365, counted); each may carry "/time" (default 02:00, -167 to 167 hours). A daylight zone
// without rules takes the United States' "M3.2.0,M11.1.0".
//
// Real zones' history is not kept: the rule holds for every year, which is what tests and
// fixed-rule devices need.
#include "foundation/time/TimeZone.h"

#include <optional>
#include <string_view>

namespace KPlugin::Time {

class PosixTimeZone final : public TimeZone {
public:
    // Raises std::invalid_argument, naming the position, for a malformed rule.
    explicit PosixTimeZone(std::string_view rule);
    std::chrono::seconds OffsetAt(UtcSeconds instant) const override;

private:
    struct ChangeRule {
        enum class Kind { MonthWeekDay, JulianNoLeap, DayOfYear };
        Kind kind = Kind::MonthWeekDay;
        int month = 0, week = 0, weekday = 0, day = 0;
        std::chrono::seconds time{7200};

        // The local clock time of the change in that year.
        LocalSeconds In(std::chrono::year year) const;
    };

    struct Daylight {
        std::chrono::seconds offset;
        ChangeRule start;  // written in standard time
        ChangeRule end;    // written in daylight time
    };

    std::chrono::seconds standard_{0};
    std::optional<Daylight> daylight_;

    friend class PosixRuleParser;
};

}  // namespace KPlugin::Time
