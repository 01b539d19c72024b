#include "foundation/json/JsonNumbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "foundation/json/JsonBlanks.h"

namespace KPlugin::Data::Json::JsonNumbers {

namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

// Significant digits of a number with trailing zeros removed, and the decimal exponent of the
// first digit: 1234.5 is {"12345", 3}.
struct Digits {
    bool negative = false;
    std::array<char, 40> text{};
    int count = 0;
    int exponent = 0;
};

// Reads "-d.ddde+xx", the scientific form std::to_chars writes.
Digits ReadScientific(const char* first, const char* last) {
    Digits digits;
    const char* p = first;
    if (*p == '-') {
        digits.negative = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p) {
        if (*p != '.') {
            digits.text[digits.count++] = *p;
        }
    }
    if (p != last) {
        ++p;
        const bool negativeExponent = *p == '-';
        ++p;
        int exponent = 0;
        std::from_chars(p, last, exponent);
        digits.exponent = negativeExponent ? -exponent : exponent;
    }
    while (digits.count > 1 && digits.text[digits.count - 1] == '0') {
        --digits.count;
    }
    return digits;
}

Digits Scientific(double value, int precision) {
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, precision - 1);
    return ReadScientific(buffer.data(), result.ptr);
}

template <class T>
Digits Shortest(T value) {
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    return ReadScientific(buffer.data(), result.ptr);
}

char* Copy(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

char* WriteDigits(char* out, const Digits& digits, int precision) {
    if (digits.negative) {
        *out++ = '-';
    }
    const std::string_view text(digits.text.data(), digits.count);
    const int exponent = digits.exponent;
    if (exponent > -5 && exponent < precision) {
        if (exponent < 0) {
            out = Copy(out, "0.");
            out = std::fill_n(out, -exponent - 1, '0');
            return Copy(out, text);
        }
        if (digits.count <= exponent + 1) {
            out = Copy(out, text);
            return std::fill_n(out, exponent + 1 - digits.count, '0');
        }
        out = Copy(out, text.substr(0, exponent + 1));
        *out++ = '.';
        return Copy(out, text.substr(exponent + 1));
    }
    *out++ = text.front();
    if (digits.count > 1) {
        *out++ = '.';
        out = Copy(out, text.substr(1));
    }
    out = Copy(out, exponent < 0 ? "E-" : "E+");
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        *out++ = '0';
    }
    return WriteInteger(out, magnitude);
}

// NaN and the infinities; nullptr for every other value.
char* WriteSpecial(char* out, double value) {
    if (std::isnan(value)) {
        return Copy(out, "NaN");
    }
    if (std::isinf(value)) {
        return Copy(out, value < 0 ? "-Infinity" : "Infinity");
    }
    return nullptr;
}

// Whole values below the digit limit print as their integer digits, which is both exact and the
// common case in tables; nullptr for every other value.
char* WriteWhole(char* out, double value, double limit) {
    if (value != std::trunc(value) || std::fabs(value) >= limit) {
        return nullptr;
    }
    if (value == 0 && std::signbit(value)) {
        return Copy(out, "-0");
    }
    return WriteInteger(out, static_cast<std::int64_t>(value));
}

// The shortest digits that read back as a float are the 7-digit rounding of its exact value
// unless a float step can exceed a step of the 7th digit, which happens in a few binary octaves
// just below a power of ten (2^33 lies in [8.59e9, 1e10), where the float step is 1024). Those
// octaves and the subnormals take the exact path.
bool ShortestFloatIsRounded(float value) {
    constexpr int OCTAVE_OFFSET = -std::numeric_limits<float>::min_exponent + 1;
    constexpr int OCTAVE_COUNT = OCTAVE_OFFSET + std::numeric_limits<float>::max_exponent + 1;
    static const auto safeOctaves = [] {
        std::array<bool, OCTAVE_COUNT> safe{};
        for (int exponent = std::numeric_limits<float>::min_exponent;
             exponent <= std::numeric_limits<float>::max_exponent; ++exponent) {
            const double octaveStart = std::ldexp(1.0, exponent - 1);
            const double step = std::ldexp(1.0, exponent - std::numeric_limits<float>::digits);
            const double lowestDigitStep =
                std::pow(10.0, std::floor(std::log10(octaveStart)) - (FLOAT_DIGITS - 1));
            safe[exponent + OCTAVE_OFFSET] = step <= lowestDigitStep;
        }
        return safe;
    }();
    if (std::fabs(value) < std::numeric_limits<float>::min()) {
        return false;
    }
    int exponent = 0;
    std::frexp(value, &exponent);
    return safeOctaves[exponent + OCTAVE_OFFSET];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number that std::from_chars found out of range lies below 1 in magnitude (it then
// underflowed) rather than above the largest double: the decimal exponent of its first
// significant digit decides.
bool IsBelowOne(std::string_view number) {
    std::size_t i = number.empty() || number[0] != '-' ? 0 : 1;
    long long position = 0;
    bool significant = false;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        significant = significant || number[i] != '0';
        position += significant ? 1 : 0;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && IsDigit(number[i]); ++i) {
            if (!significant && number[i] == '0') {
                --position;
            }
            significant = significant || number[i] != '0';
        }
    }
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) {
            ++i;
        }
        for (; i < number.size() && IsDigit(number[i]); ++i) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    return position + exponent <= 0;
}

// A double beyond the float range fails rather than becoming an infinity.
std::optional<float> NarrowToFloat(std::optional<double> value) {
    if (!value || std::isinf(static_cast<float>(*value))) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

}  // namespace

char* WriteGeneral(char* out, float value) {
    if (char* end = WriteSpecial(out, value)) {
        return end;
    }
    if (char* end = WriteWhole(out, value, 1e7)) {
        return end;
    }
    const Digits shortest = Shortest(value);
    if (shortest.count <= FLOAT_DIGITS && ShortestFloatIsRounded(value)) {
        return WriteDigits(out, shortest, FLOAT_DIGITS);
    }
    return WriteDigits(out, Scientific(value, FLOAT_DIGITS), FLOAT_DIGITS);
}

char* WriteGeneral(char* out, double value) {
    if (char* end = WriteSpecial(out, value)) {
        return end;
    }
    if (char* end = WriteWhole(out, value, 1e15)) {
        return end;
    }
    // A double step is always below a fifth of a step of the 15th digit, so shortest digits that
    // fit in 15 are that rounding.
    const Digits shortest = Shortest(value);
    return WriteDigits(
        out, shortest.count <= DOUBLE_DIGITS ? shortest : Scientific(value, DOUBLE_DIGITS),
        DOUBLE_DIGITS);
}

namespace {

template <class T>
std::string GeneralText(T value) {
    std::array<char, LONGEST_TEXT> text;
    return std::string(text.data(), WriteGeneral(text.data(), value));
}

}  // namespace

std::string General(float value) { return GeneralText(value); }

std::string General(double value) { return GeneralText(value); }

char* WriteInteger(char* out, std::int64_t value) {
    return std::to_chars(out, out + LONGEST_TEXT, value).ptr;
}

std::optional<double> ParseDouble(std::string_view number) {
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (!IsBelowOne(number)) {
            return std::nullopt;
        }
        return number.starts_with('-') ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(std::string_view number) {
    return NarrowToFloat(ParseDouble(number));
}

std::optional<std::int64_t> ParseIntegerText(std::string_view text, std::int64_t min,
                                             std::int64_t max) {
    text = TrimJsonBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulated as a negative number, whose range holds the most negative value.
    std::int64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        if (value < (std::numeric_limits<std::int64_t>::min() + (c - '0')) / 10) {
            return std::nullopt;
        }
        value = value * 10 - (c - '0');
    }
    if (!negative) {
        if (value == std::numeric_limits<std::int64_t>::min()) {
            return std::nullopt;
        }
        value = -value;
    }
    if (value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDoubleText(std::string_view text) {
    text = TrimJsonBlanks(text);
    // Rewritten into the plain form ParseDouble reads: sign, digits, point, digits, exponent.
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') {
            number += '-';
        }
        ++i;
    }
    bool integerDigits = false;
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && integerDigits)); ++i) {
        if (text[i] != ',') {
            number += text[i];
            integerDigits = true;
        }
    }
    bool fractionDigits = false;
    if (i < text.size() && text[i] == '.') {
        std::string fraction;
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            fraction += text[i];
        }
        fractionDigits = !fraction.empty();
        if (fractionDigits) {
            if (!integerDigits) {
                number += '0';
            }
            number += '.';
            number += fraction;
        }
    }
    if (!integerDigits && !fractionDigits) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        number += 'e';
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            number += text[i++];
        }
        const std::size_t exponentStart = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            number += text[i];
        }
        if (i == exponentStart) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    return ParseDouble(number);
}

std::optional<float> ParseFloatText(std::string_view text) {
    return NarrowToFloat(ParseDoubleText(text));
}

}  // namespace KPlugin::Data::Json::JsonNumbers
