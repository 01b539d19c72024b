/*
 * Finds a ball's template by name and leaves placing the instance to the shared pool code.
 */
#pragma once
// Hands out the board's balls from the pool "BallPool".
#include "game/pools/PoolManager.h"

namespace Game {

class BallManager final : public PoolManager<BallManager> {
public:
    BallManager() : PoolManager("BallPool") {}

    Engine::Node* InitBall(std::string_view name, Engine::Vector3 position, Engine::Node* parent) {
        // An unknown name raises here, before the pool is asked for anything.
        return InitBall(Prefabs().Get(name), position, parent);
    }
    Engine::Node* InitBall(const std::shared_ptr<const Engine::Template>& prefab,
                           Engine::Vector3 position, Engine::Node* parent) {
        return Spawn(prefab, position, parent);
    }
};

}  // namespace Game
