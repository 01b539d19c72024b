#pragma once
// One ball of the board: its colour, its look (a sprite of the ball skin in play) and its flights
// between slots. Balls come from the ball pool and are reset when it hands them out, so nothing of
// a previous level moves them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiImage.h"
#include "foundation/engine/pool/IPoolObject.h"
#include "game/board/BoardTypes.h"

namespace Game {

class Ball final : public Engine::Behaviour, public RHVUtility::IPoolObject {
public:
    static constexpr float LIFT_SECONDS = 0.5f;
    static constexpr float FLY_UP_SECONDS = 0.15f;

    // The level-table code (1..8) minus one.
    BallColor color = BallColor::empty;
    BallState ballState = BallState::Init;
    // Taken from the ball's own node by the first Init when the template left it unset.
    Engine::Ref<Engine::UiImage> image;
    Engine::Sequence moveTween;

    // Sprite "Style{skin}_Ball{colorNum}" of the current ball skin, colour colorNum - 1, ready to
    // move; a flight in progress stops where it is.
    void Init(int colorNum);
    // A lift, put-back or prop placement: to `pos` (world) in 0.5 s, bouncing in, with the
    // "BallUp" sound. Only a Ready ball moves or sounds.
    void MoveTo(Engine::Vector3 pos);
    // A player's move or an undo: up to `posTemp` in 0.15 s, then down to `posEnd` in 0.5 s,
    // bouncing in. The "BallFly" sound plays in any state; only a Ready ball moves.
    void MoveTo(Engine::Vector3 posTemp, Engine::Vector3 posEnd);
    // Stops the flight where it is.
    void Reset();
    // Hidden, put at the anchor, shown again.
    void Move(const Engine::Node& anchor);

    void OnPoolSpawn() override;
    void OnPoolDespawn() override { Reset(); }

private:
    // Targets are kept in the parent's space, so a ball flying inside a bottle that the board
    // re-lays out still lands in its slot.
    Engine::Tween MoveStep(Engine::Vector3 worldTarget, float seconds);
    // Replaces the flight in progress, which would otherwise fight the new one for the position.
    void StartFlight(Engine::Sequence flight);
};

}  // namespace Game
