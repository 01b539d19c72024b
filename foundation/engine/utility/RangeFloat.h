#pragma once
// A range of floats, for tuning values that are drawn at random or tested against.
namespace RHVUtility {

struct RangeFloat {
    float min = 0;
    float max = 1;

    constexpr RangeFloat() = default;
    constexpr RangeFloat(float low, float high) : min(low), max(high) {}

    // The lower end belongs to the range, the upper does not.
    constexpr bool InsideRange(float v) const { return min <= v && v < max; }
    // Uniform between min and max, both included, from the engine's random generator.
    float Random() const;
};

}  // namespace RHVUtility
