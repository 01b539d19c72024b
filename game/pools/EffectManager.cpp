/*
 * Takes effects from the pool, starts their countdown and places them, so callers need not return
 * them.
 */
#include "game/pools/EffectManager.h"

#include "game/pools/AutoDespawn.h"

namespace Game {

void EffectManager::OnCreated() {
    PoolManager::OnCreated();
    // Called only to fill the cache; a missing template therefore raises at creation, not at the
    // first win.
    Prefabs().Get("Effect_GameWin");
}

Engine::Node* EffectManager::PlayEffect(std::string_view effectName, Engine::Vector3 position,
                                        Engine::Node* parent) {
    return PlayEffect(Prefabs().Get(effectName), position, parent);
}

Engine::Node* EffectManager::PlayEffect(const std::shared_ptr<const Engine::Template>& prefab,
                                        Engine::Vector3 position, Engine::Node* parent) {
    Engine::Node* effect = GetPool()->Spawn(prefab, position);
    // An effect without AutoDespawn stays out until something calls DeSpawn.
    if (auto* despawn = effect->GetComponent<AutoDespawn>()) despawn->Init();
    if (parent) {
        effect->SetParent(parent, true);
        effect->SetLocalPosition(position);
        effect->SetLocalEulerAngles({});
    }
    return effect;
}

}  // namespace Game
