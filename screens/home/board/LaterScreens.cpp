/*
 * Stands in for opening a screen by logging the requested name, leaving the display unchanged.
 */
#include "screens/home/board/LaterScreens.h"

#include <string>

#include "engine/core/Log.h"

namespace UI::LaterScreens {

void Open(std::string_view screen) {
    Engine::Log::Info("[MainBoard] \"" + std::string(screen) + "\" is not in the game yet; nothing opens");
}

}  // namespace UI::LaterScreens
