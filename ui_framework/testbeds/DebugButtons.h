#pragma once
// The buttons a test scene's behaviour offers to a debug overlay: a caption and what pressing it
// does, in the order they are laid out. Whatever overlay draws them calls Press with the caption
// the player pressed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace KUI {

struct DebugButton {
    std::string label;
    std::function<void()> action;
};

using DebugButtons = std::vector<DebugButton>;

// Runs the action of the button with that caption; false when there is none.
bool Press(const DebugButtons& buttons, std::string_view label);

}  // namespace KUI
