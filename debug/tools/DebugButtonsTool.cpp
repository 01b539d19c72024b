#include "debug/tools/DebugButtonsTool.h"

#include <imgui.h>

#include <utility>

#include "debug/console/ClientGUI.h"
#include "debug/gui/GuiControls.h"
#include "debug/tools/ToolTexts.h"

namespace Debug {

DebugButtonsTool::DebugButtonsTool(std::string name, Layout layout)
    : name_(std::move(name)), layout_(std::move(layout)), window_(name_, 300, 260, true) {}

void DebugButtonsTool::WinFunc(int) {
    // Laid out before any action runs: an action may change what the next layout offers.
    const KUI::DebugButtons buttons = layout_();
    for (const KUI::DebugButton& button : buttons) {
        if (ImGui::Button(button.label.c_str(), {-1, 0})) button.action();
    }
    if (BottomButton(std::string(ToolTexts::CLOSE).c_str())) {
        if (ClientGUI* console = ClientGUI::Ins()) console->CloseWindow(*this);
    }
}

}  // namespace Debug
