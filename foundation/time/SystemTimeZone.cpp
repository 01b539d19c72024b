#include "foundation/time/SystemTimeZone.h"

#include <ctime>
#include <stdexcept>

namespace KPlugin::Time {

SystemTimeZone::SystemTimeZone() {
    // localtime_r need not read TZ itself; tzset makes it.
    ::tzset();
}

std::chrono::seconds SystemTimeZone::OffsetAt(UtcSeconds instant) const {
    std::time_t time = static_cast<std::time_t>(instant.time_since_epoch().count());
    std::tm local{};
    if (!::localtime_r(&time, &local)) {
        throw std::out_of_range("the system time zone cannot convert this instant");
    }
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace KPlugin::Time
