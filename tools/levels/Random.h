#pragma once

#include <cstdint>

namespace LevelTools {

// SplitMix64 with our own bounded draw, so a seed gives the same levels with every compiler and
// standard library (the standard distributions are free to differ between implementations).
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();

    // Uniform in [0, bound) without modulo bias; bound must be positive.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t state_;
};

}  // namespace LevelTools
