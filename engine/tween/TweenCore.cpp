#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/SafeCall.h"

namespace Engine {
namespace {

constexpr double FOREVER = std::numeric_limits<double>::infinity();
// A seek goes no further than this many passes, so the pass count stays an int.
constexpr double FURTHEST_PASS = 1 << 30;

const char* EventName(TweenEvent event) {
    switch (event) {
        case TweenEvent::Start:
            return "OnStart";
        case TweenEvent::Update:
            return "OnUpdate";
        case TweenEvent::StepComplete:
            return "OnStepComplete";
        case TweenEvent::Complete:
            return "OnComplete";
        case TweenEvent::Pause:
            return "OnPause";
        case TweenEvent::Kill:
            return "OnKill";
    }
    return "callback";
}

}  // namespace

void TweenCore::RequireOwnTiming() const {
    // The enclosing sequence measured its timeline with the old timing.
    if (parent_)
        throw std::logic_error("a tween's delay and loops are fixed once it sits in a sequence");
}

void TweenCore::SetDelay(float seconds) {
    RequireOwnTiming();
    if (!(seconds >= 0) || !std::isfinite(seconds))
        throw std::invalid_argument("a tween's delay must be 0 or more seconds");
    delay_ = seconds;
    if (!begun_) delayLeft_ = seconds;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    RequireOwnTiming();
    if (loops == 0 || loops < -1)
        throw std::invalid_argument("a tween loops once or more, or -1 for ever");
    loops_ = loops;
    loopType_ = type;
}

void TweenCore::SetCallback(TweenEvent event, TweenCallback callback) {
    // Held through a shared pointer so a callback that replaces itself keeps running safely.
    callbacks_[static_cast<int>(event)] =
        callback ? std::make_shared<const TweenCallback>(std::move(callback)) : nullptr;
}

void TweenCore::AddTarget(Object* target) {
    if (target) AddTargetRef(Ref<Object>(target));
}

void TweenCore::AddTargetRef(const Ref<Object>& target) {
    if (!Animates(target.Id())) targets_.push_back(target);
    if (parent_) parent_->AddTargetRef(target);
}

bool TweenCore::TargetsAlive() const {
    return std::all_of(targets_.begin(), targets_.end(),
                       [](const Ref<Object>& target) { return bool(target); });
}

bool TweenCore::Animates(InstanceId target) const {
    return std::any_of(targets_.begin(), targets_.end(),
                       [target](const Ref<Object>& t) { return t.Id() == target; });
}

int TweenCore::Passes() const { return LoopDuration() > 0 ? loops_ : 1; }

double TweenCore::Duration() const {
    const int passes = Passes();
    return passes < 0 ? FOREVER : LoopDuration() * passes;
}

double TweenCore::Elapsed() const { return pass_ * LoopDuration() + passPosition_; }

double TweenCore::Timeline(int pass, double position) const {
    return loopType_ == LoopType::Yoyo && pass % 2 == 1 ? LoopDuration() - position : position;
}

double TweenCore::ShownTimeline() const {
    // Between passes the previous pass's end is still on show.
    if (passStartPending_ && pass_ > 0) return Timeline(pass_ - 1, LoopDuration());
    return Timeline(pass_, passPosition_);
}

const TweenCore& TweenCore::Root() const { return parent_ ? parent_->Root() : *this; }

TweenCore& TweenCore::RootMutable() { return parent_ ? parent_->RootMutable() : *this; }

std::string TweenCore::Describe(std::string_view what) const {
    std::string text = std::string(what) + " of a tween";
    for (const Ref<Object>& target : targets_)
        if (target) return text + " on " + target->Describe();
    return text;
}

void TweenCore::Fire(TweenEvent event) {
    const std::shared_ptr<const TweenCallback> callback = callbacks_[static_cast<int>(event)];
    if (callback) SafeCall(*callback, [&] { return Describe(EventName(event)); });
}

void TweenCore::Begin(bool silent) {
    begun_ = true;
    if (!captured_) {
        Capture();
        captured_ = true;
    }
    if (!silent && !started_) {
        started_ = true;
        Fire(TweenEvent::Start);
    }
}

TweenCore::AdvanceResult TweenCore::Advance(double seconds, bool silent, bool toPassEnd) {
    const double length = LoopDuration();
    const int passes = Passes();
    const std::uint64_t generation = Generation();
    while (seconds > 0 || passStartPending_ || toPassEnd) {
        const double room = length - passPosition_;
        const double step = std::min(seconds, room);
        // At a pass's end land on its length exactly, so loops never drift.
        const double position = step == room ? length : passPosition_ + step;
        Render(Timeline(pass_, passPosition_), Timeline(pass_, position), pass_, passStartPending_,
               silent);
        passStartPending_ = false;
        if (Interrupted(generation)) return AdvanceResult::Interrupted;
        passPosition_ = position;
        seconds -= step;
        if (step < room) return AdvanceResult::Running;

        if (!silent) {
            Fire(TweenEvent::StepComplete);
            if (Interrupted(generation)) return AdvanceResult::Interrupted;
        }
        if (toPassEnd || (passes > 0 && pass_ + 1 >= passes)) return AdvanceResult::Ended;
        ++pass_;
        passPosition_ = 0;
        passStartPending_ = true;
        if (seconds <= 0) return AdvanceResult::Running;
    }
    return AdvanceResult::Running;
}

void TweenCore::Rewind() {
    if (captured_) Render(ShownTimeline(), 0, 0, false, true);
    pass_ = 0;
    passPosition_ = 0;
    passStartPending_ = true;
    complete_ = false;
}

void TweenCore::Seek(double position) {
    Rewind();
    const double length = LoopDuration();
    const int passes = Passes();
    int pass = 0;
    double within = length;
    if (length > 0 && (passes < 0 || position < Duration())) {
        // Straight to the pass, without playing the ones before: nothing fires on a seek.
        pass = static_cast<int>(std::min(std::floor(position / length), FURTHEST_PASS));
        if (passes > 0) pass = std::min(pass, passes - 1);
        within = std::clamp(position - pass * length, 0.0, length);
    } else if (passes > 0) {
        pass = passes - 1;
    }
    Render(0, Timeline(pass, within), pass, true, true);
    pass_ = pass;
    passPosition_ = within;
    // Landing on a pass's start leaves that start to be played, with what happens there.
    passStartPending_ = length > 0 && within == 0;
}

void TweenCore::FinishCompletion() {
    complete_ = true;
    playing_ = false;
    const std::uint64_t generation = Generation();
    Fire(TweenEvent::Complete);
    // The callback may have restarted or killed the tween; then that stands.
    if (!Interrupted(generation) && autoKill_) Kill(false);
}

void TweenCore::Update(double seconds) {
    if (killed_ || !playing_ || complete_) return;
    begun_ = true;
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0) return;
        seconds = -delayLeft_;
        delayLeft_ = 0;
    }
    const std::uint64_t generation = Generation();
    Begin(false);
    if (Interrupted(generation)) return;
    const AdvanceResult result = Advance(seconds, false);
    if (result == AdvanceResult::Interrupted) return;
    Fire(TweenEvent::Update);
    if (Interrupted(generation)) return;
    if (result == AdvanceResult::Ended) FinishCompletion();
}

void TweenCore::DriveTo(double local, bool silent) {
    const double position = local - delay_;
    const bool toEnd = local >= Span();
    const bool backwards = captured_ && (complete_ ? !toEnd : position < Elapsed());
    if (backwards) {
        // Going back is a seek: values move, nothing fires, and a tween sent back to (or
        // before) its start will start anew.
        if (position <= 0) {
            Rewind();
            started_ = false;
        } else {
            Seek(position);
        }
        return;
    }
    if (position < 0 || (complete_ && toEnd)) return;

    const std::uint64_t generation = Generation();
    Begin(silent);
    if (Interrupted(generation)) return;
    const AdvanceResult result = Advance(toEnd ? FOREVER : position - Elapsed(), silent);
    if (result == AdvanceResult::Interrupted) return;
    if (!silent) {
        Fire(TweenEvent::Update);
        if (Interrupted(generation)) return;
    }
    if (result != AdvanceResult::Ended) return;
    complete_ = true;
    if (!silent) Fire(TweenEvent::Complete);
}

void TweenCore::NestIn(TweenCore& parent) {
    parent_ = &parent;
    for (const Ref<Object>& target : targets_) parent.AddTargetRef(target);
}

void TweenCore::Play() {
    if (!killed_ && !complete_) playing_ = true;
}

void TweenCore::Pause() {
    if (killed_ || !playing_) return;
    playing_ = false;
    Fire(TweenEvent::Pause);
}

void TweenCore::Restart(bool includeDelay) {
    if (killed_) return;
    Interrupt();
    Rewind();
    started_ = false;
    playing_ = true;
    delayLeft_ = includeDelay ? delay_ : 0;
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete) {
        Complete();
        if (killed_) return;
    }
    killed_ = true;
    playing_ = false;
    Interrupt();
    KillChildren();
    Fire(TweenEvent::Kill);
}

void TweenCore::Complete() {
    if (killed_ || complete_) return;
    Interrupt();
    const std::uint64_t generation = Generation();
    delayLeft_ = 0;
    Begin(false);
    if (Interrupted(generation)) return;
    // An endless tween completes at the end of the pass it is in.
    if (Advance(FOREVER, false, Passes() < 0) == AdvanceResult::Interrupted) return;
    FinishCompletion();
}

void TweenCore::Goto(double position, bool andPlay) {
    if (!std::isfinite(position))
        throw std::invalid_argument("a tween can only go to a finite time");
    if (killed_) return;
    Interrupt();
    delayLeft_ = 0;
    Begin(true);
    position = std::max(position, 0.0);
    Seek(position);
    playing_ = andPlay;
    if (Passes() > 0 && position >= Duration()) FinishCompletion();
}

}  // namespace Engine
