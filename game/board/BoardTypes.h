#pragma once
// The states and colours of the board's objects. Stored as 32-bit values in declaration order,
// so templates, dumps and saves read them as plain numbers.
#include <cstdint>

#include "game/rules/BottleRules.h"

namespace Game {

enum class BottleState : std::int32_t { Init, Ready, Full, Finish, Empty };

// A ball's colour is its level-table code minus one: code 1 is `red`, code 8 is 7 (there is no
// name for it). Rules only ever compare colours for equality, and sprites are named by the code.
enum class BallColor : std::int32_t { empty, red, orange, yellow, green, cyan, blue, purple };

// `Moving` and `Finish` are never assigned: a ball is `Init` until its first Init, then `Ready`.
enum class BallState : std::int32_t { Init, Ready, Moving, Finish };

inline constexpr int BOTTLE_CAPACITY = Rules::BOTTLE_CAPACITY;

inline constexpr BallColor ColorOfCode(int colorCode) {
    return static_cast<BallColor>(colorCode - 1);
}
inline constexpr int CodeOfColor(BallColor color) { return static_cast<int>(color) + 1; }

}  // namespace Game
