// A scenario script as the executable reads it before the game starts. Any text is either a list
// of steps or refused with a ScenarioError naming why, never anything else; the steps of an
// accepted script are numbered 1, 2, ... in file order, each named by its "do". A clock time
// that parses stands at a real instant within a day's offset of the time written.
#include <cstdint>
#include <string>
#include <vector>

#include "app/script/ScenarioSteps.h"
#include "fuzz/support/FuzzCheck.h"

namespace {

using FuzzSupport::Require;

void Script(std::string_view text) {
    std::vector<App::Script::Step> steps;
    try {
        steps = App::Script::ParseScenario(text, {540, 960});
    } catch (const App::Script::ScenarioError&) {
        return;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Require(steps[i].number == static_cast<int>(i + 1), "steps are numbered in file order");
        Require(!steps[i].name.empty(), "every step is named by its action");
    }
}

void ClockTime(std::string_view text) {
    const auto clock = App::Script::ParseClockTime(text);
    if (!clock) return;
    Require(std::chrono::abs(clock->utcOffset) < std::chrono::hours(24),
            "an offset stays within a day");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzSupport::Text(data, size);
    Script(text);
    ClockTime(text);
    return 0;
}
