#pragma once
// A curve drawn through keys: each key has a time, a value and the slopes the curve leaves and
// enters it with; between two keys the curve is the cubic Hermite segment those slopes define.
// Outside the keys' time range the curve holds its end values, repeats, or runs back and forth.
// Used for flight paths (a coin's x and y over time) and as a custom easing.
#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes in value per second: arriving at the key from the left, and leaving it to the right.
    float inTangent = 0;
    float outTangent = 0;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; two keys at one time are refused with std::invalid_argument.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Inserts the key in time order and returns its index; -1 when a key already sits at that
    // time. A non-finite time or value is refused with std::invalid_argument.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }

    // Gives the key one slope on both sides, the slope of the line through its neighbours (or
    // towards its only neighbour), so the curve passes through it without a corner.
    void SmoothTangents(int index);

    // How times before the first key and after the last one map into the keys' range.
    void SetPreWrapMode(WrapMode mode) { preWrap_ = mode; }
    void SetPostWrapMode(WrapMode mode) { postWrap_ = mode; }

    // 0 without keys; the key's value with one.
    float Evaluate(float time) const;

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

}  // namespace Engine
