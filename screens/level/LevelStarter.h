#pragma once
// How the level list starts a level without knowing the level screen. The level screen installs
// itself while it exists; until one is installed, a start is logged and nothing opens.
//
// Starting from the list while a level screen is already on the stack (the list was opened from
// it) must not build a second board over the old bottles: the starter goes back to that screen
// and rebuilds its board as a restart does, and covers the stack with a new one only otherwise.
#include "ui_framework/stack/UIMod.h"

namespace UI {

class LevelStarter {
public:
    virtual ~LevelStarter() = default;
    // Plays the level module's NowLevel on `stack`.
    virtual void StartLevel(KUI::UIMod& stack) = 0;

    // Null uninstalls. The starter must outlive its installation.
    static void Install(LevelStarter* starter);
    static LevelStarter* Installed();
};

}  // namespace UI
