#pragma once
// On every effect template: gives the effect back to the effect pool a while after it was played.
#include "engine/core/Behaviour.h"

namespace Game {

class AutoDespawn final : public Engine::Behaviour {
public:
    // Seconds of game time.
    float destroyTime = 1;

    void Init() { Play(destroyTime); }
    void Play(float duration);

private:
    Engine::RoutineHandle countdown;
};

}  // namespace Game
