#pragma once
// What a level screen brings for the puzzle core: a scene object with the board manager and its
// three pools, and a board root whose first three children are the rows.
#include <string>

#include "engine/core/Node.h"
#include "game/manager/GameManager.h"
#include "game/pools/BallManager.h"
#include "game/pools/BottleManager.h"
#include "game/pools/EffectManager.h"

namespace TestSupport {

struct LevelScene {
    Engine::Node* scene = nullptr;
    Game::GameManager* manager = nullptr;
    Engine::Node* root = nullptr;
};

// In the current world.
inline LevelScene MakeLevelScene() {
    LevelScene level;
    level.scene = Engine::Node::Create("Level");
    level.manager = level.scene->AddComponent<Game::GameManager>();
    level.scene->AddComponent<Game::BallManager>();
    level.scene->AddComponent<Game::BottleManager>();
    level.scene->AddComponent<Game::EffectManager>();
    level.root = Engine::Node::Create("transMain", level.scene);
    for (int row = 1; row <= 3; ++row) Engine::Node::Create("Row" + std::to_string(row), level.root)->SetActive(false);
    return level;
}

}  // namespace TestSupport
