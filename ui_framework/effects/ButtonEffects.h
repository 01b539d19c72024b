#pragma once
// Button effects placed on buttons: a nudge, a turn or a squeeze while hovered and pressed, and
// showing or hiding another object on a click.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "ui_framework/effects/TransformTweeners.h"
#include "ui_framework/effects/UIButtonTween.h"

namespace UI {

// Moves the target by an offset from where it rests.
class UIButtonOffset final : public UIButtonTween<TweenPosition> {
public:
    UIButtonOffset() : UIButtonTween({0, 0, 0}, {2, -2, 0}, 0.2f) {}

protected:
    Value Toward(const Value& rest, const Value& offset) const override { return rest + offset; }
};

// Turns the target by Euler angles on top of its rest angles.
class UIButtonRotation final : public UIButtonTween<TweenRotation> {
public:
    UIButtonRotation() : UIButtonTween({0, 0, 0}, {0, 0, 0}, 0.2f) {}

protected:
    Value Toward(const Value& rest, const Value& angles) const override { return rest + angles; }
};

// Scales the target to an absolute scale: a button drawn at scale 2 still presses down to 0.95.
class UIButtonScale final : public UIButtonTween<TweenScale> {
public:
    UIButtonScale() : UIButtonTween({1, 1, 1}, {0.95f, 0.95f, 0.95f}, 0.1f) {}

protected:
    Value Toward(const Value&, const Value& scale) const override { return scale; }
};

// A click shows (or hides) another object.
class UIButtonActivate final : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::Node> target;
    bool state = true;

    void OnPointerClick(const Engine::PointerEventData&) override {
        if (target) target->SetActive(state);
    }
};

void RegisterButtonEffects();

}  // namespace UI
