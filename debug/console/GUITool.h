#pragma once
// What a tool offers the debug console: the window it draws in and the operations the console
// binds to that window. The content operation is required; opening and closing hooks are not.
#include <string>

#include "debug/console/GUIWindow.h"

namespace Debug {

class GUITool {
public:
    virtual ~GUITool() = default;

    // How log lines name the tool.
    virtual std::string ToolName() const = 0;
    // The tool's window, or null when it has none (the console then refuses to show it).
    virtual GUIWindow* Window() = 0;
    // Draws the window's content, inside the window, every GUI pass while it is open.
    virtual void WinFunc(int windowId) = 0;
    virtual void OnWinOpen() {}
    virtual void OnWinClose() {}
};

}  // namespace Debug
