#pragma once
// Frame-driven interpolation and angle stepping for behaviours that animate by hand.
#include "engine/core/Vector.h"

namespace RHVUtility::MathUtility {

// Adds this frame's (scaled) time to `timer` and returns the point from `from` to `to` at
// timer / time, clamped to the ends; a time of 0 or less gives `to` at once. Euler angles use the
// vector form.
float UniformLerp(float from, float to, float& timer, float time);
Engine::Vector3 UniformLerp(Engine::Vector3 from, Engine::Vector3 to, float& timer, float time);

// Each component turned from `from` toward `to` by at most `maxDegrees`, along the shorter arc;
// a component within reach lands exactly on its target.
Engine::Vector3 MoveTowardsAngle(Engine::Vector3 from, Engine::Vector3 to, float maxDegrees);

}  // namespace RHVUtility::MathUtility
