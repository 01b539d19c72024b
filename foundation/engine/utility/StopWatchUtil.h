#pragma once
// Named stopwatches for timing a stretch of code by hand: Start("load"), then Stop("load") logs
// "load : 12" (whole milliseconds). Main thread only.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace RHVUtility::StopWatchUtil {

using MonotonicClock = std::function<std::chrono::nanoseconds()>;

// A name that is already running is refused with std::invalid_argument.
void Start(std::string_view name);
// Logs the name, " : " and the elapsed milliseconds, and forgets the stopwatch. A name that is not
// running is refused with std::invalid_argument.
void Stop(std::string_view name);

// Where the time comes from (tests); an empty clock restores the steady clock. Forgets every
// running stopwatch, whose starts were read from the old clock.
void SetClock(MonotonicClock clock);

}  // namespace RHVUtility::StopWatchUtil
