#pragma once
// Destroys its node the moment it comes into being: marks editing aids in templates that must
// never reach a running scene.
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace RHVUtility {

class DestroyOnAwake : public Engine::Behaviour {
protected:
    void OnCreated() override { Engine::Destroy(GetNode()); }
};

}  // namespace RHVUtility
