/*
 * Applies a per-second rate to a node's local position or angles each frame, scaled by the frame's
 * time so the pace does not depend on frame rate. Registration ties field names to members, so
 * templates can set them.
 */
#include "engine/ui/Motion.h"

#include <mutex>

#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

void Move::Update() {
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() + speed * Time().DeltaTime());
}

void Rotate::Update() {
    const float seconds = timeScale ? Time().DeltaTime() : Time().UnscaledDeltaTime();
    GetNode()->SetLocalEulerAngles(GetNode()->LocalEulerAngles() + eulerAngle * seconds);
}

void DontDestroyThis::OnCreated() { World::Current().MakePersistent(GetNode()); }

void RegisterMotionTypes() {
    // Repeated or concurrent calls register the types a single time.
    static std::once_flag once;
    std::call_once(once, [] {
        TypeRegistry::Register<Move>("Move").Field("speed", &Move::speed);
        TypeRegistry::Register<Rotate>("Rotate")
            .Field("eulerAngle", &Rotate::eulerAngle)
            .Field("timeScale", &Rotate::timeScale);
        TypeRegistry::Register<DontDestroyThis>("DontDestroyThis");
    });
}

}  // namespace Engine
