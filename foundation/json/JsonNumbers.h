#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number text for JSON and for the plain text of number tokens. Always the invariant conventions
// ("." as decimal point, no group separators in output), whatever the process locale says.
namespace KPlugin::Data::Json::JsonNumbers {

// The general format: floats to at most 7 significant digits, doubles to 15; scientific notation
// ("E", the exponent's sign, at least two digits) when the decimal exponent is below -4 or reaches
// the digit limit; "NaN", "Infinity" and "-Infinity" for the values that have no digits.
// The Write functions write at most LONGEST_TEXT characters and return the end of what they wrote.
inline constexpr std::size_t LONGEST_TEXT = 32;
char* WriteGeneral(char* out, float value);
char* WriteGeneral(char* out, double value);
std::string General(float value);
std::string General(double value);

char* WriteInteger(char* out, std::int64_t value);

// The text of one JSON number token ("-1.5e3"). Values too large for the type give nothing;
// values too small round to zero, keeping their sign. A float goes through the nearest double,
// so a text reads as the same float however it is later narrowed.
std::optional<double> ParseDouble(std::string_view number);
std::optional<float> ParseFloat(std::string_view number);

// Number text as people write it: blanks around, a leading sign; the fractional forms also take
// a decimal point, an exponent and "," group separators in the integer part.
std::optional<std::int64_t> ParseIntegerText(std::string_view text, std::int64_t min,
                                             std::int64_t max);
std::optional<double> ParseDoubleText(std::string_view text);
std::optional<float> ParseFloatText(std::string_view text);

}  // namespace KPlugin::Data::Json::JsonNumbers
