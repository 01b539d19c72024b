#pragma once
// A zone whose offset never changes (UTC, or a device that keeps standard time all year).
#include "foundation/time/TimeZone.h"

namespace KPlugin::Time {

class FixedOffsetZone final : public TimeZone {
public:
    explicit FixedOffsetZone(std::chrono::seconds offset) : offset_(offset) {}
    std::chrono::seconds OffsetAt(UtcSeconds) const override { return offset_; }

private:
    std::chrono::seconds offset_;
};

}  // namespace KPlugin::Time
