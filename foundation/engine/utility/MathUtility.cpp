#include "foundation/engine/utility/MathUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace RHVUtility::MathUtility {

namespace {

float Advance(float& timer, float time) {
    timer += Engine::Time().DeltaTime();
    return time > 0 ? std::clamp(timer / time, 0.0f, 1.0f) : 1.0f;
}

// The signed turn from `from` to `to`, in (-180, 180].
float DeltaAngle(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn < 0) turn += 360.0f;
    return turn > 180.0f ? turn - 360.0f : turn;
}

float MoveTowardsAngle(float from, float to, float maxDegrees) {
    const float turn = DeltaAngle(from, to);
    if (std::fabs(turn) <= maxDegrees) return to;
    return from + std::copysign(maxDegrees, turn);
}

}  // namespace

float UniformLerp(float from, float to, float& timer, float time) {
    const float t = Advance(timer, time);
    return from + (to - from) * t;
}

Engine::Vector3 UniformLerp(Engine::Vector3 from, Engine::Vector3 to, float& timer, float time) {
    return Engine::Vector3::Lerp(from, to, Advance(timer, time));
}

Engine::Vector3 MoveTowardsAngle(Engine::Vector3 from, Engine::Vector3 to, float maxDegrees) {
    return {MoveTowardsAngle(from.x, to.x, maxDegrees), MoveTowardsAngle(from.y, to.y, maxDegrees),
            MoveTowardsAngle(from.z, to.z, maxDegrees)};
}

}  // namespace RHVUtility::MathUtility
