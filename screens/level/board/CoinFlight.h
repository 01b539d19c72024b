#pragma once
// One coin of a coin flight: it arcs from where it was spawned to a target in a second, on the
// fixed step, and destroys itself on arrival. The flight lives on the coin, so a coin never
// outlives its flight and a flight never outlives its coin, whatever happens to the screen that
// sent it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace UI {

class CoinFlight final : public Engine::Behaviour {
public:
    // The flight parameter runs at 1/2.5 per second and the coin lands at 0.4: one second.
    static constexpr float TIME_DIVISOR = 2.5f;
    static constexpr float LANDING = 0.4f;

    // From the coin's current world position to `target` (world), through a point drawn near the
    // start.
    void Fly(Engine::Vector3 target);

protected:
    void FixedUpdate() override;

private:
    Engine::AnimationCurve x;
    Engine::AnimationCurve y;
    double startTime = 0;
    bool flying = false;
};

}  // namespace UI
