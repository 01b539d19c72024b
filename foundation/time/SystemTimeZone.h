#pragma once
// The device's own zone, as the C library knows it from TZ and the system's zone files.
#include "foundation/time/TimeZone.h"

namespace KPlugin::Time {

class SystemTimeZone final : public TimeZone {
public:
    SystemTimeZone();
    // Raises std::out_of_range for an instant the C library cannot convert.
    std::chrono::seconds OffsetAt(UtcSeconds instant) const override;
};

}  // namespace KPlugin::Time
