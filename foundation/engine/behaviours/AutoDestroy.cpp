#include "foundation/engine/behaviours/AutoDestroy.h"

#include "engine/core/World.h"

namespace RHVUtility {

void AutoDestroy::Start() {
    CallAfter(
        delay, [this] { Engine::Destroy(GetNode()); },
        ignoreTimeScale ? Engine::TimeMode::Unscaled : Engine::TimeMode::Scaled);
}

}  // namespace RHVUtility
