/*
 * Moves the newest undo command out before its slot is destroyed; an empty stack yields nullopt.
 */
#include "game/manager/CommandManager.h"

namespace Game {

std::optional<Command> CommandManager::PopCommand() {
    if (commandsStack.empty()) return std::nullopt;
    Command top = std::move(commandsStack.back());
    commandsStack.pop_back();
    return top;
}

}  // namespace Game
