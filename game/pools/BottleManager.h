/*
 * Finds a bottle's template by name and leaves placing the instance to the shared pool code.
 */
#pragma once
// Hands out the board's bottles from the pool "BottlePool".
#include "game/pools/PoolManager.h"

namespace Game {

class BottleManager final : public PoolManager<BottleManager> {
public:
    BottleManager() : PoolManager("BottlePool") {}

    Engine::Node* InitBottle(std::string_view name, Engine::Vector3 position,
                             Engine::Node* parent) {
        return InitBottle(Prefabs().Get(name), position, parent);
    }
    // The position is in world space even under a parent: SpawnBottle's {} puts a new bottle at
    // the world origin.
    Engine::Node* InitBottle(const std::shared_ptr<const Engine::Template>& prefab,
                             Engine::Vector3 position, Engine::Node* parent) {
        return Spawn(prefab, position, parent);
    }
};

}  // namespace Game
