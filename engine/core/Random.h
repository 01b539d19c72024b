#pragma once
// The one process-wide random generator. Reseed it (tests, --seed) to make every draw repeat.
// Integer draws exclude the upper bound; float draws include both bounds. The generator is our
// own (xoshiro256**), so a seed gives the same draws on every platform and library.
#include <cstdint>

namespace Engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // Uniform in [min, max); `min` itself when the range is empty.
    static int Range(int min, int max);
    // Uniform in [min, max], both included.
    static float Range(float min, float max);
    // Uniform in [0, 1], both included.
    static float Value();
    // The raw 64-bit draw the others are made from.
    static std::uint64_t Next();
};

}  // namespace Engine
