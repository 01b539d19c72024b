#pragma once
// The press and hover effects of buttons: under the pointer the target moves to its hover value,
// pressed to its pressed value, and back to rest when the pointer leaves or lifts. Each drives the
// component tweener of its kind on the target, linearly over `duration`. The rest value is read
// once, the first time the effect starts, so a press during a running tween never becomes the
// new rest.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/input/EventHandlers.h"
#include "ui_framework/effects/UITweener.h"

namespace UI {

template <typename TweenerKind>
class UIButtonTween : public Engine::Behaviour,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler {
public:
    using Tweener = TweenerKind;
    using Value = typename TweenerKind::Value;

    // The object that moves; the effect's own object when unset.
    Engine::Ref<Engine::Node> tweenTarget;
    Value hover;
    Value pressed;
    float duration;
    Value mRest{};
    bool mStarted = false;

    void OnPointerEnter(const Engine::PointerEventData&) override {
        TweenTo(&UIButtonTween::hover);
    }
    void OnPointerDown(const Engine::PointerEventData&) override {
        TweenTo(&UIButtonTween::pressed);
    }
    void OnPointerExit(const Engine::PointerEventData&) override { TweenTo(nullptr); }
    void OnPointerUp(const Engine::PointerEventData&) override { TweenTo(nullptr); }

protected:
    UIButtonTween(Value hoverValue, Value pressedValue, float seconds)
        : hover(hoverValue), pressed(pressedValue), duration(seconds) {}

    // Where a hover or pressed value takes the target from its rest value.
    virtual Value Toward(const Value& rest, const Value& value) const = 0;

    void Start() override { StartOnce(); }

    void OnDisabled() override {
        if (!mStarted || !tweenTarget) return;
        if (Tweener* tweener = tweenTarget->template GetComponent<Tweener>()) {
            tweener->SetValue(mRest);
            tweener->SetEnabled(false);
        }
    }

private:
    void StartOnce() {
        if (mStarted) return;
        mStarted = true;
        if (!tweenTarget) tweenTarget = GetNode();
        mRest = Tweener::ReadFrom(*tweenTarget);
    }

    // Towards the hover or pressed value named, or back to rest for none.
    void TweenTo(Value UIButtonTween::*aim) {
        StartOnce();
        if (!tweenTarget) return;
        Tweener::Begin(tweenTarget.Get(), duration, aim ? Toward(mRest, this->*aim) : mRest);
    }
};

}  // namespace UI
