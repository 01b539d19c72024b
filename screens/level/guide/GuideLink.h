#pragma once
// Fills the puzzle core's tutorial hooks with the two tutorial screens. Whoever owns the running
// board (the level screen) installs them once; each hook checks that its screen is open, so a
// move on a board with no tutorial shown does nothing.
#include "game/link/BoardLink.h"

namespace UI {

void InstallGuideLink(Game::BoardLink::Tutorial& guide);

}  // namespace UI
