/*
 * Starts a two-second tween to the end marker from wherever the gift is when it is enabled;
 * without a marker it starts none.
 */
#include "screens/level/effects/GiftMove.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace UI {

void GiftMove::OnEnabled() {
    if (!endPos) return;
    // Ends a run still going from an earlier showing, so two tweens do not pull at the same node.
    move.Kill();
    move = Engine::Tweens::Move(GetNode(), endPos->WorldPosition(), MOVE_SECONDS)
               .SetTimeMode(Engine::TimeMode::Unscaled);
}

void GiftMove::Register() {
    Engine::TypeRegistry::Register<GiftMove>("GiftMove")
        .Field("startPos", &GiftMove::startPos)
        .Field("endPos", &GiftMove::endPos);
}

}  // namespace UI
