#include "foundation/culture/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace KPlugin::Culture {
namespace {

struct Decimal {
    bool negative;
    std::string digits;  // significant digits, no trailing zeros
    int exponent;        // of the first digit
};

Decimal RoundToSignificant(double value, int significantDigits) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                significantDigits - 1);
    std::string_view scientific(text, static_cast<std::size_t>(result.ptr - text));  // "-d.ddde+XX"
    Decimal decimal{scientific.front() == '-', {}, 0};
    std::size_t e = scientific.find('e');
    for (char c : scientific.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            decimal.digits += c;
        }
    }
    std::string_view exponent = scientific.substr(e + 1);
    if (exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    return decimal;
}

std::string Fixed(const Decimal& d, std::string_view separator) {
    if (d.exponent < 0) {
        return "0" + std::string(separator) +
               std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    std::size_t wholeDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= wholeDigits) {
        return d.digits + std::string(wholeDigits - d.digits.size(), '0');
    }
    return d.digits.substr(0, wholeDigits) + std::string(separator) + d.digits.substr(wholeDigits);
}

std::string Scientific(const Decimal& d, std::string_view separator) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += separator;
        text += d.digits.substr(1);
    }
    std::string exponent = std::to_string(std::abs(d.exponent));
    return text + (d.exponent < 0 ? "E-" : "E+") + (exponent.size() < 2 ? "0" : "") + exponent;
}

}  // namespace

std::string FormatInteger(std::int64_t value, int minimumDigits) {
    char text[24];
    auto result = std::to_chars(text, text + sizeof text, value);
    std::string number(text, result.ptr);
    std::size_t digits = number.size() - (value < 0 ? 1 : 0);
    if (digits < static_cast<std::size_t>(minimumDigits)) {
        number.insert(value < 0 ? 1 : 0, static_cast<std::size_t>(minimumDigits) - digits, '0');
    }
    return number;
}

std::string FormatGeneral(double value, int significantDigits, const CultureInfo& culture) {
    if (significantDigits < 1 || significantDigits > 17) {
        throw std::invalid_argument("significant digits must be 1 to 17");
    }
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0";
    }
    Decimal decimal = RoundToSignificant(value, significantDigits);
    bool scientific = decimal.exponent < -4 || decimal.exponent >= significantDigits;
    std::string text = scientific ? Scientific(decimal, culture.decimalSeparator)
                                  : Fixed(decimal, culture.decimalSeparator);
    return decimal.negative ? "-" + text : text;
}

std::string FormatFloat(float value, const CultureInfo& culture) {
    return FormatGeneral(value, FLOAT_DIGITS, culture);
}

std::string FormatDouble(double value, const CultureInfo& culture) {
    return FormatGeneral(value, DOUBLE_DIGITS, culture);
}

}  // namespace KPlugin::Culture
