// The ball tutorial's pointing targets.
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "game/manager/GameManager.h"

namespace Game {

Engine::Node* GameManager::GetGuideBallTarget() const {
    for (const auto& bottle : bottlesList)
        if (bottle && bottle->State == BottleState::Full) return bottle->TopBall()->GetNode();
    // Whether or not a ball is lifted, the first bottle holding balls is the one to point at; when
    // nothing is lifted that is the board's first bottle unless it is empty.
    for (const auto& bottle : bottlesList)
        if (bottle && bottle->State != BottleState::Empty && bottle->TopBall())
            return bottle->TopBall()->GetNode();
    return nullptr;
}

Engine::Node* GameManager::GetGuideBattleTarget() const {
    const Bottle* bottle = GetCanMoveBottle();
    return bottle ? bottle->GetNode() : nullptr;
}

Bottle* GameManager::GetCanMoveBottle() const {
    const Bottle* selected = selectedBottle.Get();
    const Ball* lifted = selected ? selected->peekBall.Get() : nullptr;
    for (const auto& bottle : bottlesList) {
        if (!bottle || bottle.Get() == selected) continue;
        if (bottle->State == BottleState::Empty || (lifted && bottle->CanMoveTo(*lifted)))
            return bottle.Get();
    }
    return nullptr;
}

}  // namespace Game
