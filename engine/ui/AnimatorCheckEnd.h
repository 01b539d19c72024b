#pragma once
// Tells once per pass when the sprite animation on its node (or the one it is given) nears its
// end: when the pass is 90% through, or when it has wrapped into the next loop (or finished) since
// the last frame. A looping animation is reported once per loop.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/SpriteAnimation.h"

namespace Engine {

class AnimatorCheckEnd final : public Behaviour {
public:
    Ref<SpriteAnimation> animator;
    std::function<void(SpriteAnimation&)> OnAnimatorStateEnd = [](SpriteAnimation&) {};

protected:
    void Start() override;
    // After the animations have advanced this frame.
    void LateUpdate() override;

private:
    double _lastNormalizedTime = 0;
    bool thisAnimAlreadyEnd = false;
};

}  // namespace Engine
