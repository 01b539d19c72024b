#pragma once
// Moves a gift to its end marker each time it is shown, in real time, so it arrives even while
// the game is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace UI {

class GiftMove final : public Engine::Behaviour {
public:
    static constexpr float MOVE_SECONDS = 2;

    Engine::Ref<Engine::Node> startPos;
    Engine::Ref<Engine::Node> endPos;

    static void Register();

protected:
    void OnEnabled() override;

private:
    Engine::Tween move;
};

}  // namespace UI
