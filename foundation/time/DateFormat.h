#pragma once
// Custom date and time patterns: "yyyy-MM-dd HH:mm:ss" and the like.
//
//   y yy yyy…  year (yy: last two digits; three or more: padded to that many digits)
//   M MM       month        d dd    day        H HH    hour 0-23     h hh   hour 1-12
//   m mm       minute       s ss    second     f…      fraction digits (1-7)
//   F…         fraction digits without trailing zeros; nothing (not even a "." before it) for 0
//   '…' "…"    literal text;  \c  the character c;  %c  c as a pattern of its own
//
// Every other character is copied, ":" and "/" included. Patterns that need names or a zone
// (MMM, ddd, t, z, K, g) and one-letter patterns raise std::invalid_argument.
#include "foundation/time/TimeZone.h"

#include <string>
#include <string_view>

namespace KPlugin::Time {

std::string FormatDateTime(LocalDateTime time, std::string_view pattern);

}  // namespace KPlugin::Time
