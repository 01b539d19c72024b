#include "ui_framework/testbeds/DebugButtons.h"

#include <algorithm>

namespace KUI {

bool Press(const DebugButtons& buttons, std::string_view label) {
    const auto button = std::ranges::find(buttons, label, &DebugButton::label);
    if (button == buttons.end()) return false;
    if (button->action) button->action();
    return true;
}

}  // namespace KUI
