#pragma once
// Plays short effects from the pool "EffectPool"; each returns there by itself after its
// AutoDespawn's time. "Effect_GameWin" is loaded when the manager is created.
#include "game/pools/PoolManager.h"

namespace Game {

class EffectManager final : public PoolManager<EffectManager> {
public:
    EffectManager() : PoolManager("EffectPool") {}

    // At the world position; with a parent, at that position in the parent's space instead.
    Engine::Node* PlayEffect(std::string_view effectName, Engine::Vector3 position,
                             Engine::Node* parent);
    Engine::Node* PlayEffect(const std::shared_ptr<const Engine::Template>& prefab,
                             Engine::Vector3 position, Engine::Node* parent);

protected:
    void OnCreated() override;
};

}  // namespace Game
