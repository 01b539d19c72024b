/*
 * Passes an unlock on only when the board manager exists and has a board root. Otherwise it logs
 * the one-based level number and returns: index 4 is reported as level 5.
 */
#include "debug/tools/GMConsole.h"

#include <string>

#include "engine/core/Log.h"
#include "game/manager/GameManager.h"

namespace Debug {

void GMConsole::UnlockLevel(int index) {
    Game::GameManager* board = Game::GameManager::Ins();
    if (board == nullptr || board->BoardRoot() == nullptr) {
        Engine::Log::Warning("[GM] no level is open, so level " + std::to_string(index + 1) +
                             " cannot be unlocked from here");
        return;
    }
    board->UnlockLevel(index);
}

}  // namespace Debug
