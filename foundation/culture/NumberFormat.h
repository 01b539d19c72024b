#pragma once
// Numbers to text in the general format the game's settings and labels use: the value rounded to a
// number of significant digits, trailing zeros dropped, the culture's decimal separator, and
// scientific notation ("1.234568E+08", "1E-05") when the decimal exponent is below -4 or reaches
// the digit count. Never grouped. Negative zero prints as "0"; the non-finite values as "NaN",
// "Infinity" and "-Infinity".
#include "foundation/culture/CultureInfo.h"

#include <cstdint>
#include <string>

namespace KPlugin::Culture {

inline constexpr int FLOAT_DIGITS = 7;
inline constexpr int DOUBLE_DIGITS = 15;

// At least `minimumDigits` digits, zero-filled after the sign: (-5, 2) is "-05".
std::string FormatInteger(std::int64_t value, int minimumDigits = 1);
// significantDigits: 1 to 17.
std::string FormatGeneral(double value, int significantDigits, const CultureInfo& culture);
std::string FormatFloat(float value, const CultureInfo& culture = CurrentCulture());
std::string FormatDouble(double value, const CultureInfo& culture = CurrentCulture());

}  // namespace KPlugin::Culture
