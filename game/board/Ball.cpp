/*
 * Gives a ball its look and colour and flies it between slots. Init makes the ball Ready, which
 * both MoveTo overloads require before they move it. Each builds a sequence from MoveStep and
 * passes it to StartFlight, which keeps the single current flight in moveTween, where Init, Reset
 * and the pool hooks can stop it.
 */
#include "game/board/Ball.h"

#include "engine/tween/Tweens.h"
#include "game/board/BoardSprites.h"
#include "game/manager/GameManager.h"

namespace Game {

using Engine::Ease;
using Engine::Sequence;
using Engine::Vector3;
using Engine::Tweens::LocalMove;

void Ball::Init(int colorNum) {
    if (!image) image = GetNode()->GetComponent<Engine::UiImage>();
    const GameManager* manager = GameManager::Ins();
    const int skin = manager ? manager->currentBallID : GameManager::DEFAULT_SKIN_ID;
    if (image) {
        if (auto sprite = BoardSprites::Find(BoardSprites::BallSpriteName(skin, colorNum)))
            image->SetSprite(sprite);
    }
    // The sprite name takes the code as it is, the colour is one less: code 3 loads "..._Ball3"
    // and stores 2, orange. A missing picture doesn't keep the ball from becoming Ready.
    color = ColorOfCode(colorNum);
    ballState = BallState::Ready;
    moveTween.Kill();
}

void Ball::MoveTo(Vector3 pos) {
    if (ballState != BallState::Ready) return;
    GameManager::PlaySfx("BallUp");
    Sequence flight = Sequence::Create();
    flight.Append(MoveStep(pos, LIFT_SECONDS).SetEase(Ease::OutBounce));
    StartFlight(flight);
}

void Ball::MoveTo(Vector3 posTemp, Vector3 posEnd) {
    GameManager::PlaySfx("BallFly");
    if (ballState != BallState::Ready) return;
    Sequence flight = Sequence::Create();
    flight.Append(MoveStep(posTemp, FLY_UP_SECONDS).SetEase(Ease::Linear));
    flight.Append(MoveStep(posEnd, LIFT_SECONDS).SetEase(Ease::OutBounce));
    StartFlight(flight);
}

void Ball::Reset() { moveTween.Kill(); }

void Ball::Move(const Engine::Node& anchor) {
    Engine::Node* node = GetNode();
    node->SetActive(false);
    node->SetWorldPosition(anchor.WorldPosition());
    node->SetActive(true);
}

void Ball::OnPoolSpawn() {
    moveTween.Kill();
    // Until Init runs again, MoveTo leaves a ball fresh from the pool where it is.
    ballState = BallState::Init;
}

Engine::Tween Ball::MoveStep(Vector3 worldTarget, float seconds) {
    Engine::Node* node = GetNode();
    const Engine::Node* parent = node->Parent();
    // The target is converted here, once, so the ball needs its final parent before MoveTo is
    // called.
    return LocalMove(node, parent ? parent->InverseTransformPoint(worldTarget) : worldTarget,
                     seconds);
}

void Ball::StartFlight(Sequence flight) {
    moveTween.Kill();
    moveTween = flight;
}

}  // namespace Game
