/*
 * Takes the current stamp from the installed wall clock, and formats a stamp without shifting it
 * by any zone offset, so the text shows UTC.
 */
#include "foundation/time/TimeUtil.h"

#include "foundation/time/DateFormat.h"
#include "foundation/time/WallClock.h"

namespace UI::TimeUtil {

std::int64_t Timestamp() { return KPlugin::Time::WallClock::Current().UnixSeconds(); }

std::string FormatTime(std::int64_t stamp, std::string_view format) {
    KPlugin::Time::LocalDateTime utcClock{std::chrono::seconds{stamp}};
    return KPlugin::Time::FormatDateTime(utcClock, format.empty() ? DEFAULT_FORMAT : format);
}

}  // namespace UI::TimeUtil
