#pragma once
// Destroys its node a while after it starts: short-lived decorations placed in templates.
#include "engine/core/Behaviour.h"

namespace RHVUtility {

class AutoDestroy : public Engine::Behaviour {
public:
    // Seconds from Start to the destruction.
    float delay = 5;
    // Count real (unscaled) seconds, so a paused game (time scale 0) still clears it away.
    bool ignoreTimeScale = false;

protected:
    void Start() override;
};

}  // namespace RHVUtility
