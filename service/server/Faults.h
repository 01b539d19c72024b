#pragma once
// What the service can be told to do instead of answering well, so a client's failure paths run
// against a real socket: answer late, answer {"E": ...}, answer a body that is not JSON, reset
// the connection, answer 404, or answer with one byte of the body changed (a damaged download). Set
// on the command line or by POST /control/fault with
// {"mode": "slow", "delay": 30, "count": 1} (count: how many calls it lasts; absent: until
// changed).
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Service {

enum class FaultMode { None, Slow, Error, Garbage, Reset, Missing, Corrupt };

std::optional<FaultMode> ParseFaultMode(std::string_view name);
std::string_view FaultModeName(FaultMode mode);

struct Fault {
    FaultMode mode = FaultMode::None;
    double delaySeconds = 30;
    std::optional<int> count;
};

// Shared by the service's handler threads.
class FaultSwitch {
public:
    void Set(const Fault& fault);
    // The fault this call meets; a counted fault is used up by it.
    Fault Take();

private:
    std::mutex mutex_;
    Fault fault_;
};

}  // namespace Service
