/*
 * Forwards calls on tween handles to the shared core behind them. Settings and callbacks go
 * through Apply, which also reaches tweens inside a sequence, while control calls go through
 * Controllable, which turns those away. Both start with Lock, so an inactive handle does nothing
 * and the chain goes on. The template bodies live here and are instantiated at the end for the two
 * handle types.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTweener.h"

namespace Engine {

// The weak pointer alone is not enough: a killed core can still be held elsewhere, so the killed
// flag is checked as well.
template <typename Self>
std::shared_ptr<TweenCore> TweenHandle<Self>::Lock() const {
    std::shared_ptr<TweenCore> core = core_.lock();
    return core && !core->IsKilled() ? core : nullptr;
}

// Returns null in two cases: silently for an inactive handle, and with a warning naming the action
// for a nested tween. Callers only need to test for null.
template <typename Self>
std::shared_ptr<TweenCore> TweenHandle<Self>::Controllable(const char* action) const {
    std::shared_ptr<TweenCore> core = Lock();
    if (core && core->IsNested()) {
        Log::Warning(std::string("[Engine] ") + action +
                     " ignored: a tween inside a sequence is driven by its sequence");
        return nullptr;
    }
    return core;
}

template <typename Self>
bool TweenHandle<Self>::IsPlaying() const {
    auto core = Lock();
    return core && core->IsPlaying() && !core->IsComplete();
}

template <typename Self>
bool TweenHandle<Self>::IsComplete() const {
    auto core = Lock();
    return core && core->IsComplete();
}

// An inactive handle reads 0, the same as a tween that has not moved yet, so use IsActive to tell
// them apart.
template <typename Self>
float TweenHandle<Self>::Elapsed() const {
    auto core = Lock();
    return core ? static_cast<float>(core->Elapsed()) : 0.0f;
}

template <typename Self>
float TweenHandle<Self>::Duration() const {
    auto core = Lock();
    return core ? static_cast<float>(core->Duration()) : 0.0f;
}

// Runs the change at once and at most once, so callers can capture locals by reference and move
// from them. The local shared pointer keeps the core alive until the change returns.
template <typename Self>
template <typename Change>
Self& TweenHandle<Self>::Apply(Change&& change) {
    if (auto core = Lock()) change(*core);
    return Me();
}

template <typename Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    return Apply([&](TweenCore& core) { core.SetDelay(seconds); });
}
template <typename Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    return Apply([&](TweenCore& core) { core.SetLoops(loops, type); });
}
template <typename Self>
Self& TweenHandle<Self>::SetTimeMode(TimeMode mode) {
    return Apply([&](TweenCore& core) { core.SetTimeMode(mode); });
}
template <typename Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    return Apply([&](TweenCore& core) { core.SetAutoKill(autoKill); });
}
// Adds to the tween's targets instead of replacing them, despite the name.
template <typename Self>
Self& TweenHandle<Self>::SetTarget(Object* target) {
    return Apply([&](TweenCore& core) { core.AddTarget(target); });
}
// The callback setters all end here. On an inactive handle the callback is dropped with the
// parameter.
template <typename Self>
Self& TweenHandle<Self>::Set(TweenEvent event, TweenCallback callback) {
    return Apply([&](TweenCore& core) { core.SetCallback(event, std::move(callback)); });
}

template <typename Self>
Self& TweenHandle<Self>::OnStart(TweenCallback callback) {
    return Set(TweenEvent::Start, std::move(callback));
}
template <typename Self>
Self& TweenHandle<Self>::OnUpdate(TweenCallback callback) {
    return Set(TweenEvent::Update, std::move(callback));
}
template <typename Self>
Self& TweenHandle<Self>::OnStepComplete(TweenCallback callback) {
    return Set(TweenEvent::StepComplete, std::move(callback));
}
template <typename Self>
Self& TweenHandle<Self>::OnComplete(TweenCallback callback) {
    return Set(TweenEvent::Complete, std::move(callback));
}
template <typename Self>
Self& TweenHandle<Self>::OnPause(TweenCallback callback) {
    return Set(TweenEvent::Pause, std::move(callback));
}
template <typename Self>
Self& TweenHandle<Self>::OnKill(TweenCallback callback) {
    return Set(TweenEvent::Kill, std::move(callback));
}

// This and the control calls below hold a shared pointer while the core works, so the core
// outlives the call even if a callback kills the tween.
template <typename Self>
void TweenHandle<Self>::Play() {
    if (auto core = Controllable("Play")) core->Play();
}

template <typename Self>
void TweenHandle<Self>::Pause() {
    if (auto core = Controllable("Pause")) core->Pause();
}

template <typename Self>
void TweenHandle<Self>::Restart(bool includeDelay) {
    if (auto core = Controllable("Restart")) core->Restart(includeDelay);
}

template <typename Self>
void TweenHandle<Self>::Kill(bool complete) {
    if (auto core = Controllable("Kill")) core->Kill(complete);
}

template <typename Self>
void TweenHandle<Self>::Complete() {
    if (auto core = Controllable("Complete")) core->Complete();
}

template <typename Self>
void TweenHandle<Self>::Goto(float seconds, bool andPlay) {
    if (auto core = Controllable("Goto")) core->Goto(seconds, andPlay);
}

// A plain Tween handle may also refer to a sequence, since Sequence converts to Tween, so the kind
// of core is checked at run time. An inactive handle never reaches the check and so does not
// throw, even if it once referred to a sequence.
template <typename Change>
Tween& Tween::ApplySingle(Change&& change) {
    return Apply([&](TweenCore& core) {
        auto* tweener = dynamic_cast<Tweener*>(&core);
        if (!tweener)
            throw std::logic_error(
                "a sequence has no easing or relative values of its own; set them on its tweens");
        change(*tweener);
    });
}

Tween& Tween::SetEase(Ease ease) {
    return ApplySingle([&](Tweener& tweener) { tweener.SetEase(ease); });
}

Tween& Tween::SetEase(AnimationCurve curve) {
    return ApplySingle([&](Tweener& tweener) { tweener.SetEase(std::move(curve)); });
}

Tween& Tween::SetRelative(bool relative) {
    return ApplySingle([&](Tweener& tweener) { tweener.SetRelative(relative); });
}

// Other source files see only the declarations in the header and link against these two
// instantiations, so a new handle type needs its own line here. They must stay below the member
// definitions, because only members defined by this point are instantiated.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace Engine
