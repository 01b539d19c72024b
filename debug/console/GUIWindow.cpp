/*
 * Sets up a window's rectangle and resizes or moves it about its centre.
 */
#include "debug/console/GUIWindow.h"

#include <utility>

namespace Debug {

GUIWindow::GUIWindow(std::string title, float width, float height, bool dragable)
    : WinTitle(std::move(title)), WinRect{0, 0, width, height}, Dragable(dragable) {}

void GUIWindow::SetSize(float width, float height) {
    // Taken before the size changes: x 100 with width 200 has centre 200, so width 100 gives x
    // 150.
    const Engine::Point centre{WinRect.x + WinRect.width / 2, WinRect.y + WinRect.height / 2};
    WinRect.width = width;
    WinRect.height = height;
    CentreOn(centre);
}

void GUIWindow::CentreOn(Engine::Point centre) {
    WinRect.x = centre.x - WinRect.width / 2;
    WinRect.y = centre.y - WinRect.height / 2;
}

}  // namespace Debug
