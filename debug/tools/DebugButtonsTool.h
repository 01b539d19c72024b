#pragma once
// A test behaviour's debug buttons in a console window: the behaviour lays its buttons out anew
// every GUI pass (as its own overlay would), and a pressed button runs its action.
#include <functional>
#include <string>

#include "debug/console/GUITool.h"
#include "ui_framework/testbeds/DebugButtons.h"

namespace Debug {

class DebugButtonsTool final : public GUITool {
public:
    using Layout = std::function<KUI::DebugButtons()>;

    DebugButtonsTool(std::string name, Layout layout);

    std::string ToolName() const override { return name_; }
    GUIWindow* Window() override { return &window_; }
    void WinFunc(int windowId) override;

private:
    std::string name_;
    Layout layout_;
    GUIWindow window_;
};

}  // namespace Debug
