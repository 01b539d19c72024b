/*
 * Turns a card over by rotating its two face nodes about the vertical axis, one after the other.
 * Start sets the resting angles, and both turn methods run the same routine with the faces
 * swapped, so they differ only in which face leaves and which comes in.
 */
#include "screens/level/effects/CardTurnOver.h"

#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace UI {

namespace {

constexpr Engine::Vector3 FACING{0, 0, 0};
constexpr Engine::Vector3 EDGE_ON{0, 90, 0};

void Face(const Engine::Ref<Engine::Node>& face, Engine::Vector3 angles) {
    if (face) face->SetLocalEulerAngles(angles);
}

}  // namespace

void CardTurnOver::Start() {
    // A state other than Front, even a number outside the enum, starts with the back showing.
    const bool front = mCardState == CardState::Front;
    Face(mFront, front ? FACING : EDGE_ON);
    Face(mBack, front ? EDGE_ON : FACING);
}

void CardTurnOver::StartFront() {
    if (isActive) return;
    StartRoutine(Turn(Engine::Ref<CardTurnOver>(this), mBack, mFront));
}

void CardTurnOver::StartBack() {
    if (isActive) return;
    StartRoutine(Turn(Engine::Ref<CardTurnOver>(this), mFront, mBack));
}

Engine::Routine CardTurnOver::Turn(Engine::Ref<CardTurnOver> self, Engine::Ref<Engine::Node> away,
                                   Engine::Ref<Engine::Node> in) {
    self->isActive = true;
    const float half = self->mTime;
    if (away) Engine::Tweens::LocalRotate(away.Get(), EDGE_ON, half);
    // Counts the first half down frame by frame: 0.3 seconds at 0.125 a frame takes three waits.
    for (float left = half; left >= 0; left -= Engine::Time().DeltaTime())
        co_await Engine::NextFrame();
    // The card may have been destroyed during the wait, so the reference is tested before it is
    // used again.
    if (!self) co_return;
    if (in) Engine::Tweens::LocalRotate(in.Get(), FACING, half);
    self->isActive = false;
}

void CardTurnOver::Register() {
    Engine::TypeRegistry::Register<CardTurnOver>("CardTurnOver")
        .Field("mFront", &CardTurnOver::mFront)
        .Field("mBack", &CardTurnOver::mBack)
        .Property(
            "mCardState",
            [](const CardTurnOver& card) { return static_cast<int>(card.mCardState); },
            [](CardTurnOver& card, int state) { card.mCardState = static_cast<CardState>(state); })
        .Field("mTime", &CardTurnOver::mTime)
        .Field("isActive", &CardTurnOver::isActive);
}

}  // namespace UI
