/*
 * Walks the pattern once from left to right and builds the text as it goes. The time is first
 * split into a calendar date and a clock reading. Each step then consumes one piece (a quoted
 * text, an escaped character or a run of one repeated character), appends its text and moves the
 * position past it, so the walk ends. A refused piece throws, and the partial text is lost.
 * Position and output accumulate, so a renderer serves a single run.
 */
#include "foundation/time/DateFormat.h"

#include "foundation/culture/NumberFormat.h"

#include <stdexcept>

namespace KPlugin::Time {
namespace {

using namespace std::chrono;

std::string Padded(long long value, std::size_t width) {
    return Culture::FormatInteger(value, static_cast<int>(width));
}

[[noreturn]] void Unsupported(std::string_view pattern, std::string_view piece) {
    throw std::invalid_argument("date pattern \"" + std::string(pattern) + "\": \"" +
                                std::string(piece) + "\" is not supported");
}

struct Fields {
    year_month_day date;
    hh_mm_ss<milliseconds> clock;
};

class Renderer {
public:
    Renderer(LocalDateTime time, std::string_view pattern) : pattern_(pattern) {
        // Rounding down, not toward zero, keeps the clock part from going negative before 1970:
        // one hour before the epoch is day -1 plus 23 hours.
        auto day = floor<days>(time);
        fields_ = {year_month_day{day}, hh_mm_ss<milliseconds>{time - day}};
    }

    std::string Run() {
        // Only the size is tested, so a lone "-" is refused too, while "%d" has two characters and
        // gives the bare day. An empty pattern gives an empty text.
        if (pattern_.size() == 1) {
            Unsupported(pattern_, pattern_);  // one letter names a fixed layout, not a pattern
        }
        while (position_ < pattern_.size()) {
            Step();
        }
        return out_;
    }

private:
    std::size_t RunLength(char c) const {
        std::size_t end = position_;
        while (end < pattern_.size() && pattern_[end] == c) {
            ++end;
        }
        return end - position_;
    }

    void Step() {
        char c = pattern_[position_];
        if (c == '\'' || c == '"') {
            // The literal runs to the next quote of the same kind, so the other kind may stand
            // inside it and a backslash there is plain text.
            std::size_t close = pattern_.find(c, position_ + 1);
            if (close == std::string_view::npos) {
                throw std::invalid_argument("date pattern \"" + std::string(pattern_) +
                                            "\": unclosed quote");
            }
            out_ += pattern_.substr(position_ + 1, close - position_ - 1);
            position_ = close + 1;
            return;
        }
        if (c == '\\' || c == '%') {
            if (position_ + 1 >= pattern_.size()) {
                Unsupported(pattern_, pattern_.substr(position_));
            }
            if (c == '\\') {
                out_ += pattern_[position_ + 1];
                position_ += 2;
            } else {
                // Just one letter belongs to the percent sign: "%dd" on the 5th is "d" twice,
                // giving "55".
                ++position_;
                Field(pattern_[position_], 1);
            }
            return;
        }
        std::size_t length = RunLength(c);
        Field(c, length);
    }

    // Expects position_ at the start of the run, since the piece is cut from there, and moves past
    // the run only after writing it.
    void Field(char c, std::size_t length) {
        const auto& [date, clock] = fields_;
        std::string_view piece = pattern_.substr(position_, length);
        switch (c) {
            case 'y': {
                int y = static_cast<int>(date.year());
                // For 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
                out_ += length <= 2 ? Padded(y % 100, length) : Padded(y, length);
                break;
            }
            case 'M':
                if (length > 2) Unsupported(pattern_, piece);
                out_ += Padded(static_cast<unsigned>(date.month()), length);
                break;
            case 'd':
                if (length > 2) Unsupported(pattern_, piece);
                out_ += Padded(static_cast<unsigned>(date.day()), length);
                break;
            case 'H':
                // The width stops at two but the whole run is still consumed, so "HHH" prints like
                // "HH".
                out_ += Padded(clock.hours().count(), std::min<std::size_t>(length, 2));
                break;
            case 'h':
                // Maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1 = 1.
                out_ +=
                    Padded((clock.hours().count() + 11) % 12 + 1, std::min<std::size_t>(length, 2));
                break;
            case 'm':
                out_ += Padded(clock.minutes().count(), std::min<std::size_t>(length, 2));
                break;
            case 's':
                out_ += Padded(clock.seconds().count(), std::min<std::size_t>(length, 2));
                break;
            case 'f':
            case 'F':
                Fraction(c == 'F', length, piece);
                break;
            case 't':
            case 'z':
            case 'K':
            case 'g':
                Unsupported(pattern_, piece);
            default:
                out_ += piece;
                break;
        }
        position_ += length;
    }

    void Fraction(bool dropZeros, std::size_t length, std::string_view piece) {
        if (length > 7) {
            Unsupported(pattern_, piece);
        }
        // The clock holds milliseconds, so digits four to seven are zeros. Cutting the text
        // truncates: 50 ms is "0500000", which gives "05" for "ff" and "0" for "f".
        std::string digits = Padded(fields_.clock.subseconds().count(), 3) + "0000";
        digits.resize(length);
        while (dropZeros && !digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        // Only an F run can end up empty, as an f run keeps at least one digit.
        if (digits.empty() && out_.ends_with('.')) {
            out_.pop_back();  // "ss.FFF" of a whole second is "05", not "05."
        }
        out_ += digits;
    }

    std::string_view pattern_;
    std::size_t position_ = 0;
    Fields fields_;
    std::string out_;
};

}  // namespace

std::string FormatDateTime(LocalDateTime time, std::string_view pattern) {
    return Renderer(time, pattern).Run();
}

}  // namespace KPlugin::Time
