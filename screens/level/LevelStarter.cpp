/*
 * Keeps one unowned pointer to the starter; a later Install replaces the earlier one.
 */
#include "screens/level/LevelStarter.h"

namespace UI {

namespace {
LevelStarter* installed = nullptr;
}

void LevelStarter::Install(LevelStarter* starter) { installed = starter; }
LevelStarter* LevelStarter::Installed() { return installed; }

}  // namespace UI
