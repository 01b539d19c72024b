/*
 * Ties the shared tween machinery to three node properties: the base interpolates between from and
 * to, and the setter here writes each step to the node. The static Begin calls find or add the
 * tweener, take the node's present value as the start and launch it. ReadFrom is static so that a
 * caller holding just a node, such as UIButtonTween, can read the value with no tweener there yet.
 */
#pragma once
// Component tweeners for the object's local position, local Euler angles and local scale.
#include "engine/core/Vector.h"
#include "ui_framework/effects/UITweener.h"

namespace UI {

class TweenPosition final : public UITweenerOf<Engine::Vector3> {
public:
    static Engine::Vector3 ReadFrom(const Engine::Node& node) { return node.LocalPosition(); }
    Engine::Vector3 GetValue() const override { return ReadFrom(*GetNode()); }
    void SetValue(Engine::Vector3 value) override { GetNode()->SetLocalPosition(value); }

    static TweenPosition* Begin(Engine::Node* node, float seconds, Engine::Vector3 position) {
        return BeginTo<TweenPosition>(node, seconds, position);
    }
};

// Angles interpolate as numbers, as every rotation tween of the engine does.
class TweenRotation final : public UITweenerOf<Engine::Vector3> {
public:
    // Going from 350 to 10 degrees passes through 180 at the halfway point, not the short way over
    // 360.
    static Engine::Vector3 ReadFrom(const Engine::Node& node) { return node.LocalEulerAngles(); }
    Engine::Vector3 GetValue() const override { return ReadFrom(*GetNode()); }
    void SetValue(Engine::Vector3 value) override { GetNode()->SetLocalEulerAngles(value); }

    static TweenRotation* Begin(Engine::Node* node, float seconds, Engine::Vector3 angles) {
        return BeginTo<TweenRotation>(node, seconds, angles);
    }
};

class TweenScale final : public UITweenerOf<Engine::Vector3> {
public:
    // Until its values are set, the tween shows the object at full size.
    TweenScale() { from = to = Engine::Vector3::One(); }

    static Engine::Vector3 ReadFrom(const Engine::Node& node) { return node.LocalScale(); }
    Engine::Vector3 GetValue() const override { return ReadFrom(*GetNode()); }
    void SetValue(Engine::Vector3 value) override { GetNode()->SetLocalScale(value); }

    static TweenScale* Begin(Engine::Node* node, float seconds, Engine::Vector3 scale) {
        return BeginTo<TweenScale>(node, seconds, scale);
    }
};

void RegisterTransformTweeners();

}  // namespace UI
