#pragma once
// A scenario: a JSON list of the steps a player or a tester takes, played against the running
// game (docs/architecture/app.md has the format). Each step is an object whose "do" names what it
// does; its other members are that action's, and any other member is refused, so a typo fails
// loudly instead of being skipped.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "foundation/time/WallClock.h"

namespace App::Script {

// Seconds of unscaled game time, or a number of frames; or, with a node's path, until that node
// is active (or, with `shown` false, no longer active), at most `seconds`.
struct Wait {
    std::optional<double> seconds;
    std::optional<std::int64_t> frames;
    std::optional<std::string> node;
    bool shown = true;
};

// A tap straight to a node found by its path from a root ("Showcase/Panel/Button").
struct TapNode {
    std::string path;
};

// A finger down and, a frame later, up again at a canvas pixel; it lands on whatever is there.
struct TapPoint {
    Engine::Point pixel;
};

// A tap on a text field found by its path, then the text typed into it as from the keyboard.
struct TypeText {
    std::string path;
    std::string text;
};

struct KeyChange {
    Engine::Key key = Engine::Key::Confirm;
    bool down = true;
};

// The wall clock stands at this time and runs on with the game's unscaled time from there.
struct SetClock {
    KPlugin::Time::UtcMilliseconds time;
    std::chrono::seconds utcOffset{0};
};

struct Screenshot {
    std::filesystem::path file;
};

enum class DumpSubject { Screens, Node, Save };

struct Dump {
    DumpSubject subject = DumpSubject::Screens;
    std::string path;                           // for a node
    std::optional<std::filesystem::path> file;  // none: standard output
};

struct Quit {};

using Action =
    std::variant<Wait, TapNode, TapPoint, TypeText, KeyChange, SetClock, Screenshot, Dump, Quit>;

struct Step {
    int number = 0;    // from 1, as a person counts them in the file
    std::string name;  // what "do" says
    Action action;
};

// A step that cannot be read or cannot be done. The message says which step and why.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "step 3 (tap): why"
std::string DescribeFailure(const Step& step, std::string_view why);

// A tap at a point outside the canvas the script plays on is refused with the rest.
std::vector<Step> ParseScenario(std::string_view json, Engine::TextureSize canvas);

// "2026-03-14T09:30:00+08:00", "2026-03-14T01:30:00Z", optionally with ".sss" after the seconds.
// Nothing when the text is not such a time.
std::optional<SetClock> ParseClockTime(std::string_view text);

}  // namespace App::Script
