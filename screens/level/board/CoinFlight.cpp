/*
 * Moves a coin along two curves, one for x and one for y, sampled by the time since Fly was
 * called.
 */
#include "screens/level/board/CoinFlight.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace UI {

namespace {

// Three keys: the start at 0, the bend halfway at 0.2 and the target at 0.4. Only the middle key's
// tangents are smoothed; the end keys stay flat, so the coin eases out and in.
Engine::AnimationCurve Path(float from, float bend, float to) {
    Engine::AnimationCurve curve({{0, from, 0, 0}, {CoinFlight::LANDING, to, 0, 0}});
    curve.SmoothTangents(curve.AddKey({CoinFlight::LANDING / 2, bend, 0, 0}));
    return curve;
}

}  // namespace

void CoinFlight::Fly(Engine::Vector3 target) {
    const Engine::Vector3 start = GetNode()->WorldPosition();
    x = Path(start.x, start.x + Engine::Random::Range(-50.0f, 50.0f), target.x);
    y = Path(start.y, start.y + Engine::Random::Range(-50.0f, 0.0f), target.y);
    startTime = GetNode()->GetWorld().Time().Time();
    flying = true;
}

void CoinFlight::FixedUpdate() {
    if (!flying) return;
    // One second after the start this gives 1 / 2.5 = 0.4, which is LANDING.
    const float t = static_cast<float>((GetNode()->GetWorld().Time().Time() - startTime) / TIME_DIVISOR);
    GetNode()->SetWorldPosition({x.Evaluate(t), y.Evaluate(t), 0});
    if (t >= LANDING) {
        flying = false;
        Engine::Destroy(GetNode());
    }
}

}  // namespace UI
