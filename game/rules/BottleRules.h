#pragma once
// The puzzle's rules: which ball a bottle takes, when it is finished, when the board is won. The
// bottles in play and the level tools' generator and solver all decide with these, so a level the
// solver proves winnable is won by the same moves in the game. Each side describes its bottles as
// a `BottleShape`; nothing here knows of nodes, balls or packed codes.
#include <algorithm>
#include <functional>
#include <ranges>
#include <span>

namespace Game::Rules {

inline constexpr int BOTTLE_CAPACITY = 4;
// The colour of a slot whose ball is gone (a stale handle in play): it matches no colour, not even
// itself, so such a bottle never counts as finished and takes nothing on top.
inline constexpr int NO_COLOUR = 0;

// What the rules need to know of a bottle.
struct BottleShape {
    int count = 0;
    // The top ball's colour; NO_COLOUR for an empty bottle.
    int top = NO_COLOUR;
    // There are balls, and every one has the top ball's colour, a real one.
    bool uniform = false;

    // From the balls' colours, bottom first.
    static BottleShape Of(std::span<const int> colours);

    bool operator==(const BottleShape&) const = default;
};

constexpr bool HasRoom(const BottleShape& bottle) { return bottle.count < BOTTLE_CAPACITY; }

// Four balls of one colour: finished, it takes no taps, so it neither gives nor takes a ball.
constexpr bool IsFinished(const BottleShape& bottle) {
    return bottle.count == BOTTLE_CAPACITY && bottle.uniform;
}

// The move rule for the receiving bottle: an empty bottle takes any ball, one with room takes a
// ball of its top ball's colour, a full one takes nothing.
constexpr bool Accepts(const BottleShape& bottle, int colour) {
    if (bottle.count == 0) return true;
    return HasRoom(bottle) && colour != NO_COLOUR && bottle.top == colour;
}

// The move rule for the giving bottle.
constexpr bool CanGive(const BottleShape& bottle) {
    return bottle.count > 0 && !IsFinished(bottle);
}

constexpr bool IsSettled(const BottleShape& bottle) {
    return bottle.count == 0 || IsFinished(bottle);
}

// The win rule: every bottle is empty or finished. `shapeOf` turns an element into its shape.
template <std::ranges::input_range Bottles, class ShapeOf = std::identity>
constexpr bool IsWon(Bottles&& bottles, ShapeOf shapeOf = {}) {
    return std::ranges::all_of(
        bottles, [&](const auto& bottle) { return IsSettled(std::invoke(shapeOf, bottle)); });
}

}  // namespace Game::Rules
