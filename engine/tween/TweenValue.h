#pragma once
// The value kinds a tween can animate and the two operations it needs on them: interpolation
// (unclamped, so overshooting easings run past the end) and the offset of a relative tween.
#include <concepts>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace Engine {

template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

template <TweenValue T>
T TweenLerp(const T& from, const T& to, float progress) {
    return from + (to - from) * progress;
}

template <>
inline Color TweenLerp(const Color& from, const Color& to, float progress) {
    return {TweenLerp(from.r, to.r, progress), TweenLerp(from.g, to.g, progress),
            TweenLerp(from.b, to.b, progress), TweenLerp(from.a, to.a, progress)};
}

template <TweenValue T>
T TweenOffset(const T& value, const T& by) {
    return value + by;
}

template <>
inline Color TweenOffset(const Color& value, const Color& by) {
    return {value.r + by.r, value.g + by.g, value.b + by.b, value.a + by.a};
}

}  // namespace Engine
