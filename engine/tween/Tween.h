#pragma once
// Handles to running tweens. A handle is a small value to keep in a field; it reads inactive once
// its tween was killed (also by completing with auto-kill on, or by its target's destruction), and
// every call on an inactive handle does nothing. Settings and callbacks chain:
//
//     moveTween = Tweens::Move(ball, slot, 0.5f).SetEase(Ease::OutBounce).OnComplete([this] {
//     Land(); });
//
// Settings are best made in the frame the tween is made: it first moves in the next frame.
// Callbacks run in this order within a frame: OnStart (once, when the delay is over), then
// OnStepComplete at the end of each loop, OnUpdate, OnComplete, and OnKill when it is killed. A
// callback that throws is logged and the tween goes on. Callbacks may kill, restart or complete
// their own tween or any other.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/time/Clock.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class Sequence;

template <typename Self>
class TweenHandle {
public:
    bool IsActive() const { return Lock() != nullptr; }
    // Active, not paused and not complete.
    bool IsPlaying() const;
    // Reached its end; only an auto-kill-off tween stays active in this state.
    bool IsComplete() const;
    // Seconds played since the delay ended, over all loops.
    float Elapsed() const;
    // All loops, without the delay; infinite for endless loops.
    float Duration() const;

    Self& SetDelay(float seconds);
    // `loops` passes (-1: for ever). Yoyo plays every second pass backwards.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens ignore the time scale and run while it is 0.
    Self& SetTimeMode(TimeMode mode);
    // Off: a completed tween stays (at its end) until killed, and can be restarted.
    Self& SetAutoKill(bool autoKill);
    // One more object whose destruction kills the tween and by which KillTweensOf finds it.
    Self& SetTarget(Object* target);
    Self& OnStart(TweenCallback callback);
    Self& OnUpdate(TweenCallback callback);
    Self& OnStepComplete(TweenCallback callback);
    Self& OnComplete(TweenCallback callback);
    Self& OnPause(TweenCallback callback);
    Self& OnKill(TweenCallback callback);

    // Control; a tween inside a sequence is driven by its sequence and refuses these (a warning).
    void Play();
    void Pause();
    // Back to the start (start values shown at once) and playing, the delay again unless told not.
    void Restart(bool includeDelay = true);
    // Stops for good; completing first jumps to the end with every callback on the way.
    void Kill(bool complete = false);
    // Jumps to the end (an endless tween to the end of its current loop), firing what it passes.
    void Complete();
    // Shows the state `seconds` after the delay, firing nothing on the way; paused unless asked
    // to play. At or past the end it completes.
    void Goto(float seconds, bool andPlay = false);

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // The tween, or null when it is gone or killed.
    std::shared_ptr<TweenCore> Lock() const;
    Self& Me() { return static_cast<Self&>(*this); }
    // Changes a live tween; nothing for an inactive handle.
    template <typename Change>
    Self& Apply(Change&& change);

private:
    friend class Sequence;
    std::shared_ptr<TweenCore> Controllable(const char* action) const;
    Self& Set(TweenEvent event, TweenCallback callback);

    std::weak_ptr<TweenCore> core_;
};

class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}

    // Single tweens only (std::logic_error for a sequence, whose tweens carry their own easing).
    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);
    // The end value counts from the start value: a move by, not a move to. Single tweens only.
    Tween& SetRelative(bool relative = true);

private:
    // Changes the single tween behind a live handle.
    template <typename Change>
    Tween& ApplySingle(Change&& change);
};

}  // namespace Engine
