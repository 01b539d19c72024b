#include "service/server/Faults.h"

#include <array>
#include <utility>

namespace Service {
namespace {

constexpr std::array<std::pair<FaultMode, std::string_view>, 7> NAMES = {{
    {FaultMode::None, "none"},
    {FaultMode::Slow, "slow"},
    {FaultMode::Error, "error"},
    {FaultMode::Garbage, "garbage"},
    {FaultMode::Reset, "reset"},
    {FaultMode::Missing, "missing"},
    {FaultMode::Corrupt, "corrupt"},
}};

}  // namespace

std::optional<FaultMode> ParseFaultMode(std::string_view name) {
    for (const auto& [mode, text] : NAMES)
        if (text == name) return mode;
    return std::nullopt;
}

std::string_view FaultModeName(FaultMode mode) {
    for (const auto& [known, text] : NAMES)
        if (known == mode) return text;
    return "none";
}

void FaultSwitch::Set(const Fault& fault) {
    std::lock_guard lock(mutex_);
    fault_ = fault;
}

Fault FaultSwitch::Take() {
    std::lock_guard lock(mutex_);
    Fault now = fault_;
    if (fault_.count && --*fault_.count <= 0) fault_ = Fault{};
    return now;
}

}  // namespace Service
