/*
 * Makes the puzzle core's behaviours known to the engine's type registry by name, along with the
 * members that can be reached as named fields. One function does it all: it checks whether the
 * work is done, has the engine register its UI and motion types, then adds the game's own.
 */
#include "game/GameTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Motion.h"
#include "engine/ui/UiTypes.h"
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "game/manager/CommandManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/WallPaper.h"
#include "game/pools/AutoDespawn.h"
#include "game/pools/BallManager.h"
#include "game/pools/BottleManager.h"
#include "game/pools/EffectManager.h"

namespace Game {

void RegisterGameTypes() {
    using Engine::TypeRegistry;
    // Bottle stands for the whole set: once it is found, the engine's types aren't registered
    // again either. If Bottle's own registration goes, this test needs another type.
    if (TypeRegistry::Find(typeid(Bottle))) return;
    Engine::RegisterUiTypes();
    Engine::RegisterMotionTypes();
    TypeRegistry::Register<Ball>("Ball").Field("image", &Ball::image);
    TypeRegistry::Register<Bottle>("Bottle")
        .Field("BallOnClickPOS", &Bottle::BallOnClickPOS)
        .Field("BallPos1", &Bottle::BallPos1)
        .Field("BallPos2", &Bottle::BallPos2)
        .Field("BallPos3", &Bottle::BallPos3)
        .Field("BallPos4", &Bottle::BallPos4)
        .Field("image", &Bottle::image)
        .Field("ArrowLight", &Bottle::ArrowLight)
        .Field("downPos", &Bottle::downPos)
        .Field("upPos", &Bottle::upPos)
        .Field("number", &Bottle::number);
    TypeRegistry::Register<AutoDespawn>("AutoDespawn")
        .Field("destroyTime", &AutoDespawn::destroyTime);
    TypeRegistry::Register<GameManager>("GameManager").Field("snowFX", &GameManager::snowFX);
    // Registered by name alone, with no fields, like the three pool managers below.
    TypeRegistry::Register<CommandManager>("CommandManager");
    TypeRegistry::Register<WallPaper>("WallPaper").Field("rawWallPaper", &WallPaper::rawWallPaper);
    TypeRegistry::Register<BallManager>("BallManager");
    TypeRegistry::Register<BottleManager>("BottleManager");
    TypeRegistry::Register<EffectManager>("EffectManager");
}

}  // namespace Game
