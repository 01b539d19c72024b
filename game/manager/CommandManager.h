#pragma once
// The undo stack: one command per player move, popped by undo, cleared by the props and by every
// level change.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "foundation/engine/Singleton.h"

namespace Game {

class Ball;
class Bottle;

struct Command {
    // Where the ball was when the move started. Undo sends the ball back through its bottle's
    // hover anchor instead, so only the ball and the two bottles are read.
    Engine::Vector3 fromPOS;
    // Never set.
    Engine::Vector3 toPOS;
    Engine::Ref<Ball> moveBall;
    Engine::Ref<Bottle> fromBottle;
    Engine::Ref<Bottle> toBottle;
};

class CommandManager final : public Singleton<CommandManager> {
public:
    void PushCommand(Command command) { commandsStack.push_back(std::move(command)); }
    // The last command pushed; nothing when the stack is empty.
    std::optional<Command> PopCommand();
    // The last command pushed, left in place; null when the stack is empty.
    const Command* Peek() const { return commandsStack.empty() ? nullptr : &commandsStack.back(); }
    void ClearCommandStack() { commandsStack.clear(); }
    bool Empty() const { return commandsStack.empty(); }

    // The top is the back.
    std::vector<Command> commandsStack;
};

}  // namespace Game
