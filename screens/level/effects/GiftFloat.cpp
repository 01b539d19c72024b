/*
 * Adds a small step to the gift's position at each physics step while animation is on. Creation
 * records the origin that Play and Stop return the gift to; neither resets the wave's phase or the
 * sideways direction.
 */
#include "screens/level/effects/GiftFloat.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"

namespace UI {

void GiftFloat::OnCreated() {
    if (std::abs(frequency) < 1e-6f) frequency = 1;
    originPosition = GetNode()->LocalPosition();
    // Gifts placed side by side should not bob in step.
    tick = Engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    animate = playAwake;
}

void GiftFloat::Play() {
    GetNode()->SetLocalPosition(originPosition);
    animate = true;
}

void GiftFloat::Stop() {
    GetNode()->SetLocalPosition(originPosition);
    animate = false;
}

void GiftFloat::FixedUpdate() {
    if (!animate) return;
    tick += Engine::Time().FixedDeltaTime();
    Engine::Node* node = GetNode();
    Engine::Vector3 position = node->LocalPosition();
    position.x += offset.x;
    // The sine is added to the height, not set as the height, so offset.y is the largest vertical
    // change in one step.
    position.y += std::sin(tick) * offset.y;
    node->SetLocalPosition(position);
    // The step is already taken when the edge is tested: with a marker at 100 and a step of 3, the
    // gift goes from 98 to 101, then turns. Local positions are compared, so gift and markers need
    // the same parent space.
    const bool pastRight = screenRight && position.x > screenRight->LocalPosition().x;
    const bool pastLeft = screenLeft && position.x < screenLeft->LocalPosition().x;
    if (pastRight || pastLeft) offset.x = -offset.x;
}

void GiftFloat::Register() {
    Engine::TypeRegistry::Register<GiftFloat>("GiftFloat")
        .Field("offset", &GiftFloat::offset)
        .Field("frequency", &GiftFloat::frequency)
        .Field("playAwake", &GiftFloat::playAwake)
        .Field("screenLeft", &GiftFloat::screenLeft)
        .Field("screenRight", &GiftFloat::screenRight);
}

}  // namespace UI
