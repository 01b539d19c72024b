#pragma once
// A component with a lifecycle. The World calls, in this order:
//
//   OnCreated      once, when the behaviour first sits on a node that is active in the hierarchy:
//                  at once when attached to (or instantiated as part of) an active tree, else
//                  when the node first becomes active. A never-activated behaviour gets none of
//                  the callbacks, OnDestroyed included.
//   OnEnabled      each time it becomes enabled and active in the hierarchy, right after
//                  OnCreated the first time. When a whole tree becomes active, every behaviour
//                  in it is created before the first of them is enabled.
//   Start          once, at the beginning of the first frame that begins while it is enabled;
//                  it takes part in the frame phases from that frame on.
//   FixedUpdate    on each fixed step of the frame (Clock::FixedDeltaTime apart, scaled time).
//   Update, LateUpdate, OnEndOfFrame   once per frame, in that order across all behaviours.
//   OnDisabled     when it stops being enabled and active (disabled, node deactivated, destroyed).
//   OnDestroyed    at the end of the frame in which it (or its node) was destroyed.
//
// OnApplicationPause, OnApplicationResume and OnApplicationQuit reach every created behaviour
// that is not destroyed, active or not. An exception escaping any callback is logged with
// Log::Error and the frame goes on.
//
// Routines and delayed calls belong to the behaviour; they stop (never to resume) when it is
// disabled, deactivated or destroyed, and can only be started while it is active and enabled.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/time/Routine.h"

namespace Engine {

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; resumes it after Update in later frames.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    RoutineHandle CallNextFrame(std::function<void()> action);
    RoutineHandle CallAfter(double seconds, std::function<void()> action,
                            TimeMode mode = TimeMode::Scaled);
    // Calls the action in the first frame (after this one) in which the condition holds.
    RoutineHandle CallWhen(std::function<bool()> condition, std::function<void()> action);
    // First call after `firstDelay`, then every `period` seconds on a fixed grid (at most once per
    // frame; grid points missed by a long frame are skipped). A period of 0 means every frame.
    // A failing call is logged and the timer keeps running.
    RoutineHandle CallRepeating(double firstDelay, double period, std::function<void()> action,
                                TimeMode mode = TimeMode::Scaled);

protected:
    Behaviour() = default;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause() {}
    virtual void OnApplicationResume() {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;

    Behaviour* AsBehaviour() final { return this; }

    bool enabled_ = true;
    bool created_ = false;
    // OnEnabled was called and OnDisabled not yet: keeps the two strictly paired.
    bool live_ = false;
    bool started_ = false;
};

}  // namespace Engine
