#pragma once
// Text to numbers, the counterpart of NumberFormat. All forms allow white space around the number
// and a leading "+" or "-"; an empty, malformed or out-of-range text gives no value.
//
// The floating forms also take the culture's decimal separator, an exponent ("e" or "E", optional
// sign, digits), the symbols "NaN", "Infinity" and "-Infinity" in any letter case, and group
// separators between groups of three digits ("1.234,5" in de-DE). A separator elsewhere makes
// the text unparsable, so "0,5" written under a "," culture is not misread as 5 under ".".
// Values too small for the type read as zero.
#include "foundation/culture/CultureInfo.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace KPlugin::Culture {

std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text,
                                const CultureInfo& culture = CurrentCulture());
std::optional<double> ParseDouble(std::string_view text,
                                  const CultureInfo& culture = CurrentCulture());

}  // namespace KPlugin::Culture
