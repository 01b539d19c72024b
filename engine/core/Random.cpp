/*
 * Turns one process-wide stream of 64-bit draws into bounded integers and floats. The generator is
 * built on first use, and every public draw advances its shared state, so mixing kinds of draws
 * changes what later calls return. Seeding replaces the whole state and restarts the sequence.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace Engine {
namespace {

// Advances the caller's `state`, so four calls in a row yield four different words; Xoshiro thus
// never starts all zero, a state it could not leave.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `k` must stay within 1 to 63, as a shift by 64 is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Xoshiro {
    std::uint64_t s[4];

    explicit Xoshiro(std::uint64_t seed) {
        for (auto& word : s) word = SplitMix(seed);
    }

    std::uint64_t Next() {
        const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = RotateLeft(s[3], 45);
        return result;
    }
};

// Unseeded runs differ from each other, as players expect.
Xoshiro& Generator() {
    static Xoshiro generator{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                             std::random_device{}()};
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Generator() = Xoshiro(seed); }

std::uint64_t Random::Next() { return Generator().Next(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because INT_MAX - INT_MIN overflows an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejecting the top sliver of draws keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For a span of 10 the limit ends in 610, a multiple of 10, so the six highest draws are
    // retried.
    std::uint64_t draw;
    do draw = Next();
    while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // 53 random bits over 2^53 - 1 reach 1 exactly.
    const double unit = static_cast<double>(Next() >> 11) / static_cast<double>((1ull << 53) - 1);
    return static_cast<float>(unit);
}

float Random::Range(float min, float max) {
    // Reversed bounds work too: the clamp sorts them.
    const double unit = static_cast<double>(Next() >> 11) / static_cast<double>((1ull << 53) - 1);
    const float value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    // Rounding to float must not step outside the bounds.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace Engine
