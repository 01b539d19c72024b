/*
 * Reduces a bottle's colours to the facts the rules need: {2, 2, 3} gives count 3, top 3 and
 * uniform false.
 */
#include "game/rules/BottleRules.h"

namespace Game::Rules {

BottleShape BottleShape::Of(std::span<const int> colours) {
    BottleShape shape;
    shape.count = static_cast<int>(colours.size());
    if (colours.empty()) return shape;
    shape.top = colours.back();
    shape.uniform = shape.top != NO_COLOUR &&
                    std::ranges::all_of(colours, [&](int colour) { return colour == shape.top; });
    return shape;
}

}  // namespace Game::Rules
