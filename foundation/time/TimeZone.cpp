#include "foundation/time/TimeZone.h"

#include <algorithm>
#include <optional>

namespace KPlugin::Time {
namespace {

// Offsets change at most once within a day of any instant in every real zone, so the offsets a
// day before and a day after a local time are the only two it can have been written in.
constexpr std::chrono::seconds NEIGHBOURHOOD = std::chrono::days{1};

}  // namespace

LocalSeconds TimeZone::ToLocal(UtcSeconds instant) const {
    return LocalSeconds{(instant + OffsetAt(instant)).time_since_epoch()};
}

UtcSeconds TimeZone::ToUtc(LocalSeconds local) const {
    UtcSeconds asIfUtc{local.time_since_epoch()};
    std::chrono::seconds before = OffsetAt(asIfUtc - NEIGHBOURHOOD);
    std::chrono::seconds after = OffsetAt(asIfUtc + NEIGHBOURHOOD);
    std::optional<UtcSeconds> earliest;
    for (std::chrono::seconds offset : {before, after}) {
        UtcSeconds candidate = asIfUtc - offset;
        if (OffsetAt(candidate) == offset && (!earliest || candidate < *earliest)) {
            earliest = candidate;
        }
    }
    return earliest.value_or(asIfUtc - before);
}

UtcSeconds TimeZone::StartOfDay(std::chrono::local_days day) const {
    return ToUtc(LocalSeconds{day});
}

}  // namespace KPlugin::Time
