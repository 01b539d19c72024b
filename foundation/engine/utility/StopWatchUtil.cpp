#include "foundation/engine/utility/StopWatchUtil.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"

namespace RHVUtility::StopWatchUtil {

namespace {

std::chrono::nanoseconds SteadyNow() { return std::chrono::steady_clock::now().time_since_epoch(); }

struct Watches {
    MonotonicClock clock = SteadyNow;
    std::map<std::string, std::chrono::nanoseconds, std::less<>> started;
};

Watches& Shared() {
    static Watches watches;
    return watches;
}

}  // namespace

void Start(std::string_view name) {
    Watches& watches = Shared();
    if (!watches.started.emplace(std::string(name), watches.clock()).second)
        throw std::invalid_argument("stopwatch \"" + std::string(name) + "\" is already running");
}

void Stop(std::string_view name) {
    Watches& watches = Shared();
    const auto found = watches.started.find(name);
    if (found == watches.started.end())
        throw std::invalid_argument("stopwatch \"" + std::string(name) + "\" is not running");
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(watches.clock() - found->second);
    watches.started.erase(found);
    Engine::Log::Info(std::string(name) + " : " + std::to_string(elapsed.count()));
}

void SetClock(MonotonicClock clock) {
    Watches& watches = Shared();
    watches.clock = clock ? std::move(clock) : MonotonicClock(SteadyNow);
    watches.started.clear();
}

}  // namespace RHVUtility::StopWatchUtil
