/*
 * Parses a rule once, at construction, into a standard offset and optional daylight data, then
 * answers each offset query by arithmetic on those. The parser reads left to right with one
 * character of lookahead and throws at the first thing it can't accept. A query works out the two
 * change instants of the year in question, turns both into UTC and checks which side of them the
 * instant falls.
 */
#include "foundation/time/PosixTimeZone.h"

#include <stdexcept>
#include <string>

namespace KPlugin::Time {

using namespace std::chrono;

// Writes the zone's private members as its friend, so it has to stay a direct member of this
// namespace; in an unnamed one it would be another class.
class PosixRuleParser {
public:
    explicit PosixRuleParser(std::string_view rule) : rule_(rule) {}

    void Into(PosixTimeZone& zone) {
        Name();
        // The rule counts west as positive and the zone counts east, hence the minus: "CET-1"
        // reads as -1 h and is stored as +1 h.
        zone.standard_ = -Offset(24);
        if (AtEnd()) {
            return;
        }
        Name();
        // "EST5EDT" has no second offset, so daylight is -5 h + 1 h = -4 h.
        seconds daylight = AtEnd() || Peek() == ',' ? zone.standard_ + hours{1} : -Offset(24);
        PosixTimeZone::ChangeRule start;
        PosixTimeZone::ChangeRule end;
        if (AtEnd()) {
            // The members not listed keep their defaults, so both changes fall at 02:00.
            start = {PosixTimeZone::ChangeRule::Kind::MonthWeekDay, 3, 2, 0};
            end = {PosixTimeZone::ChangeRule::Kind::MonthWeekDay, 11, 1, 0};
        } else {
            Expect(',');
            start = Change();
            Expect(',');
            end = Change();
        }
        if (!AtEnd()) {
            Fail("unexpected text after the rules");
        }
        zone.daylight_ = PosixTimeZone::Daylight{daylight, start, end};
    }

private:
    bool AtEnd() const { return position_ >= rule_.size(); }
    // The null character at the end matches no letter, digit or sign, so the scanning loops stop
    // there without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : rule_[position_]; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

    [[noreturn]] void Fail(const char* problem) const {
        throw std::invalid_argument("time zone rule \"" + std::string(rule_) + "\" at " +
                                    std::to_string(position_) + ": " + problem);
    }

    void Expect(char c) {
        if (Peek() != c) {
            Fail((std::string("expected '") + c + "'").c_str());
        }
        ++position_;
    }

    // "CET", or "<+08>" for names with digits and signs.
    void Name() {
        std::size_t begin = position_;
        if (Peek() == '<') {
            ++position_;
            while (IsLetter(Peek()) || IsDigit(Peek()) || Peek() == '+' || Peek() == '-') {
                ++position_;
            }
            // The opening bracket isn't counted: "<+08>" has moved four characters here, and 4 - 1
            // = 3 is just enough.
            if (position_ - begin - 1 < 3) {
                Fail("a zone name needs at least three characters");
            }
            Expect('>');
            return;
        }
        while (IsLetter(Peek())) {
            ++position_;
        }
        if (position_ - begin < 3) {
            Fail("a zone name needs at least three letters");
        }
    }

    int Number(int low, int high) {
        if (!IsDigit(Peek())) {
            Fail("expected a number");
        }
        int value = 0;
        while (IsDigit(Peek())) {
            value = value * 10 + (rule_[position_++] - '0');
            // Checking after each digit also prevents overflow: with a limit of 365, value never
            // passes 3659, however long the digits run.
            if (value > high) {
                Fail("number out of range");
            }
        }
        if (value < low) {
            Fail("number out of range");
        }
        return value;
    }

    // [+-]hh[:mm[:ss]]
    seconds Offset(int maxHours) {
        // The sign is kept apart from the hours because "-0:30" has hours of zero, which can't
        // carry it.
        bool negative = Peek() == '-';
        if (Peek() == '-' || Peek() == '+') {
            ++position_;
        }
        seconds value = hours{Number(0, maxHours)};
        if (Peek() == ':') {
            ++position_;
            value += minutes{Number(0, 59)};
            if (Peek() == ':') {
                ++position_;
                value += seconds{Number(0, 59)};
            }
        }
        return negative ? -value : value;
    }

    PosixTimeZone::ChangeRule Change() {
        using Kind = PosixTimeZone::ChangeRule::Kind;
        PosixTimeZone::ChangeRule change;
        if (Peek() == 'M') {
            ++position_;
            change.kind = Kind::MonthWeekDay;
            change.month = Number(1, 12);
            Expect('.');
            change.week = Number(1, 5);
            Expect('.');
            change.weekday = Number(0, 6);
        } else if (Peek() == 'J') {
            ++position_;
            change.kind = Kind::JulianNoLeap;
            change.day = Number(1, 365);
        } else {
            change.kind = Kind::DayOfYear;
            change.day = Number(0, 365);
        }
        if (Peek() == '/') {
            ++position_;
            // A clock time, so its sign isn't flipped as a zone offset's is; "/-1" means 23:00 on
            // the day before.
            change.time = Offset(167);
        }
        return change;
    }

    std::string_view rule_;
    std::size_t position_ = 0;
};

LocalSeconds PosixTimeZone::ChangeRule::In(year y) const {
    local_days date;
    switch (kind) {
        case Kind::MonthWeekDay: {
            auto m = std::chrono::month{static_cast<unsigned>(month)};
            auto wd = std::chrono::weekday{static_cast<unsigned>(weekday)};
            // Week 5 needs its own form, since a month may have only four of a weekday and a fifth
            // would be no valid date.
            date = week == 5 ? local_days{y / m / wd[last]}
                             : local_days{y / m / wd[static_cast<unsigned>(week)]};
            break;
        }
        case Kind::JulianNoLeap:
            // Day 60 is March 1 in every year: 59 days after January 1 normally, 60 in a leap
            // year, where the extra day steps over February 29.
            date = local_days{y / January / 1} + days{day - 1 + (y.is_leap() && day >= 60 ? 1 : 0)};
            break;
        case Kind::DayOfYear:
            // Counts from zero, so day 59 is February 29 in a leap year and March 1 otherwise.
            date = local_days{y / January / 1} + days{day};
            break;
    }
    return date + time;
}

PosixTimeZone::PosixTimeZone(std::string_view rule) { PosixRuleParser(rule).Into(*this); }

seconds PosixTimeZone::OffsetAt(UtcSeconds instant) const {
    if (!daylight_) {
        return standard_;
    }
    year y = year_month_day{floor<days>(instant + standard_)}.year();
    // Each change is written in the clock time in force just before it, so each subtracts a
    // different offset. For "CET-1CEST,M3.5.0,M10.5.0/3", 02:00 - 1 h and 03:00 - 2 h both give
    // 01:00 UTC.
    UtcSeconds start{daylight_->start.In(y).time_since_epoch() - standard_};
    UtcSeconds end{daylight_->end.In(y).time_since_epoch() - daylight_->offset};
    // South of the equator daylight time spans the turn of the year.
    bool inDaylight =
        start < end ? instant >= start && instant < end : !(instant >= end && instant < start);
    // The start instant already counts as daylight and the end instant as standard. With a start
    // in October and an end in April, January lies outside the span from end to start and so is
    // daylight.
    return inDaylight ? daylight_->offset : standard_;
}

}  // namespace KPlugin::Time
