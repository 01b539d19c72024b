/*
 * Evaluates a curve through keys kept in strictly increasing time order. AddKey keeps that order,
 * and both the binary search in Evaluate and the division by a segment's span rely on it. Evaluate
 * first maps the time into the keys' range with WrapTime, then finds the two keys around it and
 * blends them with Hermite.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// `offset` folded into [0, length) for loops, or into a back-and-forth walk over [0, length].
float Fold(float offset, float length, WrapMode mode) {
    // With length 2, an offset of 5 loops to 1, while an offset of 3 in ping-pong comes back to 4
    // - 3 = 1. fmod keeps the sign of its first argument, so negative offsets are shifted up by
    // one period.
    if (mode == WrapMode::Loop) {
        float folded = std::fmod(offset, length);
        return folded < 0 ? folded + length : folded;
    }
    float folded = std::fmod(offset, 2 * length);
    if (folded < 0) folded += 2 * length;
    return folded <= length ? folded : 2 * length - folded;
}

// Tangents are slopes per second but s runs from 0 to 1, so both are scaled by the span. The span
// must not be 0.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
           (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys)
        if (AddKey(key) < 0) throw std::invalid_argument("two keys of a curve at one time");
}

int AnimationCurve::AddKey(Keyframe key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value))
        throw std::invalid_argument("a curve key needs a finite time and value");
    auto place = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                  [](const Keyframe& k, float time) { return k.time < time; });
    // lower_bound gives the first key not earlier than the new one, so a duplicate time can only
    // be found here.
    if (place != keys_.end() && place->time == key.time) return -1;
    place = keys_.insert(place, key);
    return static_cast<int>(place - keys_.begin());
}

void AnimationCurve::SmoothTangents(int index) {
    if (index < 0 || index >= static_cast<int>(keys_.size()))
        throw std::out_of_range("no curve key at that index");
    if (keys_.size() < 2) return;
    // At either end the missing neighbour is replaced by the key itself. With at least two keys
    // the two times still differ, so the division is defined.
    const Keyframe& before = keys_[std::max(index - 1, 0)];
    const Keyframe& after = keys_[std::min<std::size_t>(index + 1, keys_.size() - 1)];
    const float slope = (after.value - before.value) / (after.time - before.time);
    keys_[index].inTangent = slope;
    keys_[index].outTangent = slope;
}

float AnimationCurve::WrapTime(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float length = last - first;
    if (time < first && preWrap_ != WrapMode::Clamp)
        return first + Fold(time - first, length, preWrap_);
    // The offset counts from the first key, not the last, so the repeats stay in phase. A time
    // exactly at the last key is not wrapped and gives the end value.
    if (time > last && postWrap_ != WrapMode::Clamp)
        return first + Fold(time - first, length, postWrap_);
    return std::clamp(time, first, last);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    time = WrapTime(time);
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    // upper_bound looks for a key strictly later than the time, so the last key's own time finds
    // none and takes its value directly.
    if (after == keys_.end()) return keys_.back().value;
    if (after == keys_.begin()) return keys_.front().value;
    return Hermite(*(after - 1), *after, time);
}

}  // namespace Engine
