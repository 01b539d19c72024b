#pragma once
// The component tweeners: a behaviour that animates one value of its object from `from` to `to`
// over `duration`. It plays while enabled, pauses while disabled, and disables itself at its end,
// so "enabled" reads "still running". Button effects start them with Begin; templates place them
// and TweenOnUIShow replays them whenever their screen is shown.
//
// They run on real time, not game time: a button must still answer while the game is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace UI {

class UITweener : public Engine::Behaviour {
public:
    float duration = 1;
    Engine::Ease method = Engine::Ease::Linear;

    // Shows the value `factor` of the way (0 the start, 1 the end; an easing may overshoot).
    void Sample(float factor);
    float Factor() const { return factor_; }
    // Shows the start value and forgets how far it had played.
    void ResetToBeginning();
    // Plays on to the end from where it stands (from the start once it has finished).
    void PlayForward();

    static void Register();

protected:
    UITweener() = default;

    // The facility's per-step update.
    virtual void OnUpdate(float factor) = 0;

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The object's tweener of kind T, added when it has none, set to run for `seconds`.
    template <typename T>
    static T* Prepare(Engine::Node* node, float seconds) {
        T* tweener = node->GetComponent<T>();
        if (!tweener) tweener = node->AddComponent<T>();
        tweener->duration = seconds;
        return tweener;
    }
    // Plays from the start; a duration of 0 or less shows the end at once and stops there.
    void Launch();

private:
    void Resume();
    void PlayFromStart();

    Engine::Tween tween_;
    float factor_ = 0;
    bool started_ = false;
};

// A tweener of one value kind: positions, angles and scales (Vector3) and opacities (float).
template <Engine::TweenValue V>
class UITweenerOf : public UITweener {
public:
    using Value = V;

    V from{};
    V to{};

    virtual V GetValue() const = 0;
    virtual void SetValue(V value) = 0;

    void SetStartToCurrentValue() { from = GetValue(); }
    void SetEndToCurrentValue() { to = GetValue(); }

protected:
    void OnUpdate(float factor) override { SetValue(Engine::TweenLerp(from, to, factor)); }

    // Restarts the object's tweener of kind T from its current value towards `end`.
    template <typename T>
    static T* BeginTo(Engine::Node* node, float seconds, V end) {
        T* tweener = Prepare<T>(node, seconds);
        tweener->from = tweener->GetValue();
        tweener->to = end;
        tweener->Launch();
        return tweener;
    }
};

}  // namespace UI
