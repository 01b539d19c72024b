#pragma once
// A card with two faces that turns over: the shown face turns edge-on, then the other turns in
// from edge-on. A turn asked for while one is running is ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace UI {

enum class CardState : int { Front = 0, Back = 1 };

class CardTurnOver final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Node> mFront;
    Engine::Ref<Engine::Node> mBack;
    // The face shown at start.
    CardState mCardState = CardState::Front;
    // Seconds per half turn.
    float mTime = 0.3f;
    // A turn is running.
    bool isActive = false;

    void StartFront();
    void StartBack();

    static void Register();

protected:
    void Start() override;

private:
    static Engine::Routine Turn(Engine::Ref<CardTurnOver> self, Engine::Ref<Engine::Node> away,
                                Engine::Ref<Engine::Node> in);
};

}  // namespace UI
