#pragma once
// The current Unix time and UTC date texts.
#include <cstdint>
#include <string>
#include <string_view>

namespace UI::TimeUtil {

inline constexpr std::string_view DEFAULT_FORMAT = "yyyy-MM-dd HH:mm:ss";

// Whole seconds since 1970-01-01 00:00:00 UTC from the installed wall clock.
std::int64_t Timestamp();

// The stamp as a UTC date and time, whatever the device's zone; an empty format means
// DEFAULT_FORMAT. The pattern letters are those of KPlugin::Time::FormatDateTime.
std::string FormatTime(std::int64_t stamp, std::string_view format = DEFAULT_FORMAT);

}  // namespace UI::TimeUtil
