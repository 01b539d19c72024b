/*
 * Writes one log line that names the asking screen and the wanted one, and opens nothing.
 */
#include "screens/common/LaterScreens.h"

#include <string>

#include "engine/core/Log.h"

namespace UI::LaterScreens {

void Open(std::string_view from, std::string_view screen) {
    Engine::Log::Info("[" + std::string(from) + "] \"" + std::string(screen) +
                      "\" is not in the game yet; nothing opens");
}

}  // namespace UI::LaterScreens
