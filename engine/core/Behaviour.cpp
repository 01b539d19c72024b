/*
 * Lets a behaviour switch itself on and off and run timed work. Each delayed or repeating call is
 * wrapped in a small coroutine and passed to StartRoutine, which refuses it unless the behaviour
 * is active and enabled. Stopping and querying reach the world's scheduler through the node, so
 * they need an attached behaviour.
 */
#include "engine/core/Behaviour.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/SafeCall.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// Parameters are taken by value because the coroutine outlives the call that made it; a reference
// to the caller's action would dangle after the first wait.
Routine CallOnce(RoutineWait wait, std::function<void()> action) {
    co_await RoutineAwaiter(std::move(wait));
    action();
}

Routine CallOnGrid(const Behaviour* owner, const Clock& clock, TimeMode mode, double firstDelay,
                   double period, std::function<void()> action) {
    double next = clock.Now(mode) + firstDelay;
    for (;;) {
        co_await RoutineAwaiter(RoutineWait::At(next, mode));
        SafeCall(action, [owner] { return "repeating call of " + owner->Describe(); });
        next += period;
        const double now = clock.Now(mode);
        // Jumps over missed grid points in one step. With a period of 0.5, next at 1.5 and now at
        // 2.2, floor(1.4 + 1) = 2 periods are added, so the next call is due at 2.5. A period of 0
        // must bypass the division.
        if (period > 0 && next <= now) next += std::floor((now - next) / period + 1) * period;
    }
}

void RequireDuration(double seconds, const char* what) {
    // The negated comparison also rejects NaN, which a plain `seconds < 0` would let through.
    if (!(seconds >= 0) || !std::isfinite(seconds))
        throw std::invalid_argument(std::string(what) + " must be 0 or more seconds");
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled || IsDestroyed()) return;
    enabled_ = enabled;
    // Without a node only the flag changes; Lifecycle::Attached takes it into account later.
    if (GetNode()) GetNode()->GetWorld().lifecycle_.Reconcile(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    // created_ comes first: it is set only on an attached behaviour, so GetNode() is not null
    // further on.
    return created_ && enabled_ && !IsDestroyed() && GetNode()->ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Log::Error("[Engine] routine not started: " + Describe() + " is not active and enabled");
        return {};
    }
    return GetNode()->GetWorld().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    GetNode()->GetWorld().Routines().Stop(handle, this);
}

void Behaviour::StopAllRoutines() { GetNode()->GetWorld().Routines().StopAllFor(this); }

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    return GetNode()->GetWorld().Routines().IsRunning(handle);
}

RoutineHandle Behaviour::CallNextFrame(std::function<void()> action) {
    return StartRoutine(CallOnce(RoutineWait::ForNextFrame(), std::move(action)));
}

RoutineHandle Behaviour::CallAfter(double seconds, std::function<void()> action, TimeMode mode) {
    RequireDuration(seconds, "a delay");
    return StartRoutine(CallOnce(RoutineWait::For(seconds, mode), std::move(action)));
}

RoutineHandle Behaviour::CallWhen(std::function<bool()> condition, std::function<void()> action) {
    return StartRoutine(CallOnce(RoutineWait::Until(std::move(condition)), std::move(action)));
}

RoutineHandle Behaviour::CallRepeating(double firstDelay, double period,
                                       std::function<void()> action, TimeMode mode) {
    RequireDuration(firstDelay, "a first delay");
    RequireDuration(period, "a period");
    const Clock& clock = GetNode()->GetWorld().Time();
    return StartRoutine(CallOnGrid(this, clock, mode, firstDelay, period, std::move(action)));
}

}  // namespace Engine
