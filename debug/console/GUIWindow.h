#pragma once
// One tool window of the debug console: its id while open (-1 when closed), title, rectangle in
// design units, whether it can be dragged by its top strip, whether it is shown modally, and the
// actions the console runs to draw its content and when it opens and closes (bound to the tool
// that owns it when the console shows it).
#include <functional>
#include <string>

#include "engine/render/Geometry.h"

namespace Debug {

struct GUIWindow {
    GUIWindow(std::string title, float width, float height, bool dragable);

    // Resizes about the rectangle's centre.
    void SetSize(float width, float height);
    // Moves the rectangle so its centre lies at `centre`.
    void CentreOn(Engine::Point centre);

    int WinID = -1;
    std::string WinTitle;
    Engine::FloatRect WinRect;
    bool Dragable = false;
    bool IsModel = false;
    std::function<void(int windowId)> WinFunc;
    std::function<void()> OnWinOpen;
    std::function<void()> OnWinClose;
};

}  // namespace Debug
