#include "foundation/culture/NumberParse.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace KPlugin::Culture {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

// Reads the pieces of a number off the front of the text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {
        while (!text_.empty() && IsWhite(text_.front())) {
            text_.remove_prefix(1);
        }
        while (!text_.empty() && IsWhite(text_.back())) {
            text_.remove_suffix(1);
        }
    }

    bool AtEnd() const { return text_.empty(); }
    std::string_view Rest() const { return text_; }

    bool Take(std::string_view piece) {
        if (piece.empty() || !text_.starts_with(piece)) {
            return false;
        }
        text_.remove_prefix(piece.size());
        return true;
    }

    // "-" or "" for a leading "-", "+" or nothing.
    std::string_view TakeSign() {
        if (Take("-")) {
            return "-";
        }
        Take("+");
        return "";
    }

    std::string_view TakeDigits() {
        std::size_t count = std::find_if_not(text_.begin(), text_.end(), IsDigit) - text_.begin();
        std::string_view digits = text_.substr(0, count);
        text_.remove_prefix(count);
        return digits;
    }

private:
    std::string_view text_;
};

template <typename Integer>
std::optional<Integer> ParseIntegerAs(std::string_view text) {
    Scanner scan(text);
    std::string number(scan.TakeSign());
    std::string_view digits = scan.TakeDigits();
    if (digits.empty() || !scan.AtEnd()) {
        return std::nullopt;
    }
    number += digits;
    Integer value{};
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc{} ? std::optional(value) : std::nullopt;
}

// The whole-number part, grouped or not; nullopt when a group separator is misplaced.
std::optional<std::string> TakeWholeDigits(Scanner& scan, std::string_view group) {
    std::string digits(scan.TakeDigits());
    if (group.empty() || !scan.Rest().starts_with(group)) {
        return digits;
    }
    if (digits.empty() || digits.size() > 3) {
        return std::nullopt;
    }
    while (scan.Take(group)) {
        std::string_view next = scan.TakeDigits();
        if (next.size() != 3) {
            return std::nullopt;
        }
        digits += next;
    }
    return digits;
}

// Power of ten of the leading significant digit; tells an underflow from an overflow.
long long LeadingPower(std::string_view whole, std::string_view fraction,
                       std::string_view exponent) {
    long long power = 0;
    for (char c : exponent.substr(exponent.starts_with('-') ? 1 : 0)) {
        power = std::min(power * 10 + (c - '0'), 1'000'000'000LL);
    }
    power = exponent.starts_with('-') ? -power : power;
    std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        return power + static_cast<long long>(whole.size() - firstWhole) - 1;
    }
    return power - static_cast<long long>(fraction.find_first_not_of('0')) - 1;
}

template <typename Floating>
std::optional<Floating> ParseFloatingAs(std::string_view text, const CultureInfo& culture) {
    Scanner scan(text);
    std::string_view sign = scan.TakeSign();
    if (EqualsIgnoreCase(scan.Rest(), "Infinity")) {
        return sign.empty() ? std::numeric_limits<Floating>::infinity()
                            : -std::numeric_limits<Floating>::infinity();
    }
    if (sign.empty() && EqualsIgnoreCase(scan.Rest(), "NaN")) {
        return std::numeric_limits<Floating>::quiet_NaN();
    }
    std::optional<std::string> whole = TakeWholeDigits(scan, culture.groupSeparator);
    if (!whole) {
        return std::nullopt;
    }
    std::string_view fraction =
        scan.Take(culture.decimalSeparator) ? scan.TakeDigits() : std::string_view{};
    if (whole->empty() && fraction.empty()) {
        return std::nullopt;
    }
    std::string exponent;
    if (scan.Take("e") || scan.Take("E")) {
        exponent = scan.TakeSign();
        std::string_view digits = scan.TakeDigits();
        if (digits.empty()) {
            return std::nullopt;
        }
        exponent += digits;
    }
    if (!scan.AtEnd()) {
        return std::nullopt;
    }
    std::string number = std::string(sign) + *whole + "." + std::string(fraction) +
                         (exponent.empty() ? "" : "e" + exponent);
    Floating value{};
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range &&
        LeadingPower(*whole, fraction, exponent) < 0) {
        return sign.empty() ? Floating(0) : -Floating(0);
    }
    return result.ec == std::errc{} ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return ParseIntegerAs<std::int32_t>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseIntegerAs<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text, const CultureInfo& culture) {
    return ParseFloatingAs<float>(text, culture);
}

std::optional<double> ParseDouble(std::string_view text, const CultureInfo& culture) {
    return ParseFloatingAs<double>(text, culture);
}

}  // namespace KPlugin::Culture
