/*
 * Calls the callback when the near-end state turns on, and rearms once it turns off, comparing
 * each frame with the time kept from the last.
 */
#include "engine/ui/AnimatorCheckEnd.h"

#include <cmath>

namespace Engine {

void AnimatorCheckEnd::Start() {
    if (!animator) animator = GetNode()->GetComponent<SpriteAnimation>();
}

void AnimatorCheckEnd::LateUpdate() {
    SpriteAnimation* animation = animator.Get();
    if (!animation) return;
    const double t = animation->NormalizedTime();
    const double pass = std::floor(t);
    // A step from 0.85 to 1.02 skips the 0.9 window but still counts, since the floor rises from 0
    // to 1.
    const bool nearEnd = t - pass >= 0.9 || pass > std::floor(_lastNormalizedTime);
    if (nearEnd && !thisAnimAlreadyEnd) {
        thisAnimAlreadyEnd = true;
        if (OnAnimatorStateEnd) OnAnimatorStateEnd(*animation);
    } else if (!nearEnd) {
        thisAnimAlreadyEnd = false;
    }
    _lastNormalizedTime = t;
}

}  // namespace Engine
