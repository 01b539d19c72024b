#pragma once
// Flights of currency pieces (coins, diamonds) from where they were spawned into a counter: each
// piece follows a curved path for one second, placed at every fixed step, and is then destroyed.
// The path bends through a point drawn at random a little to the side of and below the start.
//
// Each piece is also guarded by an endless interval tween whose kill destroys it. The owner of the
// flights kills the guards when it is disabled (its screen closes, the scene unloads): its
// routines stop then, and without the guards the pieces in the air would stay on the tip layer
// for good. Killing every tween removes every piece in the air as well.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"

namespace UI {

class CurrencyFlights {
public:
    // The path's length in curve time, and how curve time runs against game time (0.4 in 1 s).
    static constexpr float PATH_END = 0.4f;
    static constexpr float TIME_DIVISOR = 2.5f;
    static constexpr float FLIGHT_SECONDS = PATH_END * TIME_DIVISOR;
    // The bend point's offset from the start: x in -50..50, y in -50..0.
    static constexpr float BEND_X = 50;
    static constexpr float BEND_Y = 50;

    // Starts the flight of `piece` towards `target` (its world position at the start), as a
    // routine of `owner`.
    void Fly(Engine::Behaviour& owner, Engine::Node& piece, const Engine::Node& target);
    // Every piece still in the air is destroyed.
    void KillAll();

private:
    std::vector<Engine::Sequence> guards;
};

}  // namespace UI
