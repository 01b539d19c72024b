#include "tools/levels/Random.h"

#include <stdexcept>

namespace LevelTools {

std::uint64_t SplitMix64::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t SplitMix64::Below(std::uint32_t bound) {
    if (bound == 0) throw std::invalid_argument("SplitMix64::Below needs a positive bound");
    // Reject the top sliver of the 64-bit range that does not divide evenly by the bound.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t draw;
    do {
        draw = Next();
    } while (draw >= limit);
    return static_cast<std::uint32_t>(draw % bound);
}

}  // namespace LevelTools
