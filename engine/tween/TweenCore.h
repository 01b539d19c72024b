#pragma once
// The state and timing shared by every tween, single or sequence. Game code never sees this
// class: it holds Tween or Sequence handles (Tween.h), which forward here while the tween lives.
//
// Time inside a tween: an optional delay, then `loops` passes of LoopDuration() seconds. Each pass
// plays the tween's timeline forwards, except the odd passes of a yoyo, which play it backwards.
// Render() shows the timeline at one time; everything else here is bookkeeping around it: loops,
// completion, callbacks and the guard that lets a callback kill, restart or complete the tween
// that is calling it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"

namespace Engine {

enum class LoopType {
    Restart,      // every pass starts again from the beginning
    Yoyo,         // passes alternate forwards and backwards
    Incremental,  // every pass starts where the last one ended (single tweens only)
};

using TweenCallback = std::function<void()>;

enum class TweenEvent { Start, Update, StepComplete, Complete, Pause, Kill };

class TweenCore {
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings; best made before the tween first moves (the frame after it was made).

    // Seconds before the first pass; refused (std::invalid_argument) when negative or not finite.
    void SetDelay(float seconds);
    // `loops` passes, or -1 for endless; 0 and below -1 are refused. Neither delay nor loops can
    // change once the tween sits in a sequence (std::logic_error).
    virtual void SetLoops(int loops, LoopType type);
    void SetTimeMode(TimeMode mode) { timeMode_ = mode; }
    // When on (the default), a tween is killed as soon as it completes.
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetCallback(TweenEvent event, TweenCallback callback);
    // The object whose destruction kills the tween; KillTweensOf finds the tween by it.
    void AddTarget(Object* target);

    bool IsKilled() const { return killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    const TweenCore* Parent() const { return parent_; }
    TimeMode GetTimeMode() const { return timeMode_; }
    // Seconds played since the delay ended, over all passes.
    double Elapsed() const;
    // All passes, delay excluded; infinite for endless loops.
    double Duration() const;
    // The delay and every pass: how long the tween occupies a sequence.
    double Span() const { return delay_ + Duration(); }

    // Of the objects this tween animates (for a sequence, those of everything in it).
    bool TargetsAlive() const;
    bool Animates(InstanceId target) const;

    // Control of a tween that is not inside a sequence.
    void Play();
    void Pause();
    void Restart(bool includeDelay);
    void Kill(bool complete);
    void Complete();
    void Goto(double position, bool andPlay);

    // One frame of the tween's clock, from the manager.
    void Update(double seconds);

    // From the enclosing sequence: shows the tween `local` seconds after its insertion point,
    // its delay included. Silent moves (seeks, rewinds) fire no callbacks.
    void DriveTo(double local, bool silent);
    // Made part of `parent`; its targets become the parent's too.
    void NestIn(TweenCore& parent);
    // True from its first frame (or first seek or completion): from then on a sequence cannot be
    // reshaped, nor the tween placed in one.
    bool HasBegun() const { return begun_; }

    // "OnComplete of a tween on node \"A/B\"": what a failing callback is logged as.
    std::string Describe(std::string_view what) const;

protected:
    TweenCore() = default;

    // One pass's length; 0 is allowed (the tween ends on its first frame, in a single pass).
    virtual double LoopDuration() const = 0;
    // Reads what the tween starts from, once, when it first starts.
    virtual void Capture() {}
    // Shows the timeline at `to`, having shown it at `from`. `fresh` marks the first render of a
    // pass: things at exactly `from` happen too. `pass` counts passes from 0.
    virtual void Render(double from, double to, int pass, bool fresh, bool silent) = 0;
    virtual void KillChildren() {}

    LoopType GetLoopType() const { return loopType_; }
    // Fires the callback if set; a failure is logged and play goes on.
    void Fire(TweenEvent event);
    // The outermost sequence (or this tween), whose generation every render checks.
    const TweenCore& Root() const;
    std::uint64_t Generation() const { return Root().generation_; }
    bool Interrupted(std::uint64_t generation) const {
        return Root().generation_ != generation || killed_;
    }

private:
    enum class AdvanceResult { Running, Ended, Interrupted };

    void RequireOwnTiming() const;
    int Passes() const;
    // The timeline time shown at `position` of pass `pass` (mirrored on the backward yoyo passes).
    double Timeline(int pass, double position) const;
    double ShownTimeline() const;
    void Begin(bool silent);
    // Plays `seconds` further, pass by pass; `toPassEnd` stops at the end of the current pass
    // (completing an endless tween).
    AdvanceResult Advance(double seconds, bool silent, bool toPassEnd = false);
    void Rewind();
    void Seek(double position);
    void FinishCompletion();
    void AddTargetRef(const Ref<Object>& target);
    void Interrupt() { ++RootMutable().generation_; }
    TweenCore& RootMutable();

    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TimeMode timeMode_ = TimeMode::Scaled;
    bool autoKill_ = true;
    std::shared_ptr<const TweenCallback> callbacks_[6];
    std::vector<Ref<Object>> targets_;
    TweenCore* parent_ = nullptr;

    double delayLeft_ = 0;
    int pass_ = 0;
    double passPosition_ = 0;
    bool passStartPending_ = true;
    bool captured_ = false;
    bool started_ = false;
    bool begun_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    // Bumped by every control call, so a render loop learns that a callback took over.
    std::uint64_t generation_ = 0;
};

}  // namespace Engine
