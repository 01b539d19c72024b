/*
 * Moves each piece with a coroutine that samples one curve for x and one for y at the time since
 * launch. Fly pairs that routine with a guard tween, and the two share a reference to the piece. A
 * finished flight destroys the piece itself, while KillAll does so through the guard, so the
 * reference is tested before each use.
 */
#include "screens/currency/CurrencyFlight.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace UI {

namespace {

// Flat at both ends, passing smoothly through the bend in the middle.
Engine::AnimationCurve PathCurve(float start, float bend, float end) {
    // The keys lie at curve times 0, 0.2 and 0.4; only the middle one, index 1, has its tangents
    // smoothed.
    Engine::AnimationCurve curve(
        {{0, start}, {CurrencyFlights::PATH_END / 2, bend}, {CurrencyFlights::PATH_END, end}});
    curve.SmoothTangents(1);
    return curve;
}

void DestroyPiece(const Engine::Ref<Engine::Node>& piece) {
    if (piece) Engine::Destroy(piece.Get());
}

Engine::Routine Flight(Engine::Ref<Engine::Node> piece, Engine::Vector3 target) {
    if (!piece) co_return;
    const Engine::Vector3 start = piece->WorldPosition();
    // Drawn once per piece, so pieces from one point spread out: a start at (100, 200) bends at an
    // x of 50 to 150 and a y of 150 to 200.
    const float bendX =
        start.x + Engine::Random::Range(-CurrencyFlights::BEND_X, CurrencyFlights::BEND_X);
    const float bendY = start.y + Engine::Random::Range(-CurrencyFlights::BEND_Y, 0.0f);
    const Engine::AnimationCurve x = PathCurve(start.x, bendX, target.x);
    const Engine::AnimationCurve y = PathCurve(start.y, bendY, target.y);
    const double startTime = Engine::Time().Time();
    while (true) {
        // Half a second after launch gives 0.5 / 2.5 = 0.2, the bend; one second gives 0.4, which
        // ends the loop.
        const float t =
            static_cast<float>((Engine::Time().Time() - startTime) / CurrencyFlights::TIME_DIVISOR);
        if (t >= CurrencyFlights::PATH_END) break;
        // The piece may have been destroyed between two steps, so it is tested again each time.
        if (piece) piece->SetWorldPosition({x.Evaluate(t), y.Evaluate(t), 0});
        co_await Engine::WaitFixedStep();
    }
    DestroyPiece(piece);
}

}  // namespace

void CurrencyFlights::Fly(Engine::Behaviour& owner, Engine::Node& piece,
                          const Engine::Node& target) {
    // Guards that are no longer active are dropped first, which keeps the list from growing with
    // every grant.
    std::erase_if(guards, [](const Engine::Sequence& guard) { return !guard.IsActive(); });
    const Engine::Ref<Engine::Node> guarded(&piece);
    Engine::Sequence guard = Engine::Sequence::Create();
    // The interval animates nothing: its endless loop only keeps the guard alive until a kill,
    // whose callback destroys the piece.
    guard.AppendInterval(1).SetLoops(-1).SetTarget(&piece).OnKill(
        [guarded] { DestroyPiece(guarded); });
    guards.push_back(guard);
    owner.StartRoutine(Flight(guarded, target.WorldPosition()));
}

void CurrencyFlights::KillAll() {
    // The kills must come before the clear, since emptying the list alone would not run the
    // callbacks that destroy the pieces.
    for (Engine::Sequence& guard : guards) guard.Kill();
    guards.clear();
}

}  // namespace UI
