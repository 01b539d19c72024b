/*
 * Times an effect's return to the effect pool.
 */
#include "game/pools/AutoDespawn.h"

#include "game/pools/EffectManager.h"

namespace Game {

void AutoDespawn::Play(float duration) {
    // A countdown left from an earlier play would cut the new one short.
    StopRoutine(countdown);
    countdown = CallAfter(duration, [this] {
        if (EffectManager* effects = EffectManager::Ins()) effects->DeSpawn(GetNode());
    });
}

}  // namespace Game
