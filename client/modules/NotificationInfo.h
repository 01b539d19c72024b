#pragma once
// A local notification the host shows while the game is in the background: a title, a message
// and the moment, given as a clock time of today or as seconds from now.
#include <cstdint>
#include <string>

#include "foundation/time/TimeZone.h"

namespace GameClient {

struct NotificationTime {
    // -1: not given.
    int Hour = -1;
    int Minute = -1;
    int Second = -1;
    // Seconds from now; 0: the clock time above is used instead.
    int AddSecond = 0;

    // Now plus AddSecond, or today at the clock time. A missing hour becomes (and stays) the
    // current hour; a missing minute or second is 0.
    KPlugin::Time::LocalDateTime ToDateTime();
    // That local moment in milliseconds since 1970-01-01 UTC, at the device's current offset.
    std::int64_t ToTimeMillis();
};

struct NotificationInfo {
    std::string Title;
    std::string Message;
    NotificationTime Time;
};

}  // namespace GameClient
