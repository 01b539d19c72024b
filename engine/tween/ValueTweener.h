#pragma once
// A single tween: one value read through a getter when the tween starts and written through a
// setter every frame until it ends.
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

// The part of a single tween that does not depend on the value's kind.
class Tweener : public TweenCore {
public:
    void SetEase(Ease ease);
    void SetEase(AnimationCurve curve);
    // Turns the end value into an offset from the start value ("move by" instead of "move to").
    void SetRelative(bool relative) { relative_ = relative; }

protected:
    explicit Tweener(float duration);

    double LoopDuration() const override { return duration_; }
    // How far along the value is at timeline time `time` of pass `pass`: 0 at the start, 1 at
    // the end, beyond either while an easing overshoots, and counting on across incremental passes.
    float Progress(double time, int pass, bool fresh) const;
    bool IsRelative() const { return relative_; }

private:
    float duration_;
    Ease ease_ = DEFAULT_EASE;
    std::shared_ptr<const AnimationCurve> curve_;
    bool relative_ = false;
};

template <TweenValue T>
class ValueTweener final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweener(Getter getter, Setter setter, T end, float duration)
        : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    void Capture() override {
        if (!TargetsAlive()) return;
        start_ = getter_();
        if (IsRelative()) end_ = TweenOffset(start_, end_);
    }

    void Render(double, double to, int pass, bool fresh, bool) override {
        // A destroyed target is never written; the manager kills the tween on its next step.
        if (TargetsAlive()) setter_(TweenLerp(start_, end_, Progress(to, pass, fresh)));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

}  // namespace Engine
