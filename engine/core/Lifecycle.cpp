/*
 * Turns changes in the tree and in enabled flags into paired callbacks, and walks the created
 * behaviours for each frame phase. Attaching a component or refreshing a subtree leads to
 * EnsureCreated and then Reconcile, which compares the state a behaviour should have with the
 * live_ flag it was last told. RunStart and RunPhase then pick from behaviours_ by started_ and
 * live_. At the end of a destroyed behaviour's life, ForgetDestroyed must run before its memory is
 * freed, since the list holds plain pointers.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/SafeCall.h"
#include "engine/time/RoutineScheduler.h"

namespace Engine {
namespace {

// Calls one callback on one behaviour, logging "<name> of <behaviour>" when it throws.
template <typename Call>
void Send(Behaviour* behaviour, const char* name, Call&& call) {
    SafeCall(std::forward<Call>(call),
             [&] { return std::string(name) + " of " + behaviour->Describe(); });
}

}  // namespace

void Lifecycle::Attached(Component* component) {
    Behaviour* behaviour = component->AsBehaviour();
    if (!behaviour) return;
    EnsureCreated(behaviour);
    Reconcile(behaviour);
}

void Lifecycle::CollectChanged(Node* node, bool parentActive, std::vector<Node*>& changed) {
    // Destruction counts as deactivation, so destroyed nodes go through the same path and their
    // behaviours get OnDisabled.
    const bool active = node->active_ && parentActive && !node->IsDestroyed();
    // An unchanged node means an unchanged subtree below it.
    if (active == node->activeInHierarchy_) return;
    node->activeInHierarchy_ = active;
    changed.push_back(node);
    for (Node* child : node->children_) CollectChanged(child, active, changed);
}

void Lifecycle::RefreshActivity(Node* top) {
    std::vector<Node*> changed;
    // A root has no parent to hold it back, so it is treated as if under an active one.
    CollectChanged(top, !top->parent_ || top->parent_->activeInHierarchy_, changed);
    if (changed.empty()) return;

    std::vector<Behaviour*> affected;
    for (Node* node : changed)
        for (const auto& component : node->components_)
            if (Behaviour* behaviour = component->AsBehaviour()) affected.push_back(behaviour);
    // Creation first for the whole tree, so that OnEnabled may rely on its neighbours' OnCreated.
    for (Behaviour* behaviour : affected) EnsureCreated(behaviour);
    // Reconcile reads the state afresh, so a behaviour that an OnCreated above has just disabled
    // gets no OnEnabled.
    for (Behaviour* behaviour : affected) Reconcile(behaviour);
}

void Lifecycle::EnsureCreated(Behaviour* behaviour) {
    // enabled_ is not consulted: a disabled behaviour on an active node still gets OnCreated, just
    // no OnEnabled.
    if (behaviour->created_ || behaviour->IsDestroyed() ||
        !behaviour->GetNode()->activeInHierarchy_)
        return;
    // Marked and listed before the callback, so that a nested refresh from inside OnCreated cannot
    // create it a second time.
    behaviour->created_ = true;
    behaviours_.push_back(behaviour);
    Send(behaviour, "OnCreated", [&] { behaviour->OnCreated(); });
}

void Lifecycle::Reconcile(Behaviour* behaviour) {
    const bool live = behaviour->IsActiveAndEnabled();
    // Routines stop before OnDisabled runs, and StartRoutine refuses new ones from inside that
    // callback because the behaviour is no longer active and enabled.
    if (!live) routines_.StopAllFor(behaviour);
    if (live == behaviour->live_) return;
    // The flag flips before the call, so a callback that toggles the state again is paired too.
    behaviour->live_ = live;
    if (live)
        Send(behaviour, "OnEnabled", [&] { behaviour->OnEnabled(); });
    else
        Send(behaviour, "OnDisabled", [&] { behaviour->OnDisabled(); });
}

void Lifecycle::RunStart() {
    const std::size_t count = behaviours_.size();
    // Walks by index because a callback may add behaviours, and the growing vector would
    // invalidate iterators. The fixed count leaves the newcomers for a later frame.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour->started_ || !behaviour->live_) continue;
        // Set before the call, so a Start that throws is logged once and not repeated every frame.
        behaviour->started_ = true;
        Send(behaviour, "Start", [&] { behaviour->Start(); });
    }
}

void Lifecycle::RunPhase(FramePhase phase) {
    // Behaviours created during the phase join from the next frame's Start on.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        // Tested right before each call, so a behaviour disabled or destroyed by an earlier one in
        // the same phase is already skipped.
        if (!behaviour->started_ || !behaviour->live_) continue;
        switch (phase) {
            case FramePhase::FixedUpdate:
                Send(behaviour, "FixedUpdate", [&] { behaviour->FixedUpdate(); });
                break;
            case FramePhase::Update:
                Send(behaviour, "Update", [&] { behaviour->Update(); });
                break;
            case FramePhase::LateUpdate:
                Send(behaviour, "LateUpdate", [&] { behaviour->LateUpdate(); });
                break;
            case FramePhase::EndOfFrame:
                Send(behaviour, "OnEndOfFrame", [&] { behaviour->OnEndOfFrame(); });
                break;
        }
    }
}

void Lifecycle::Broadcast(ApplicationMessage message) {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        // The list holds only created behaviours, so destruction is all that must be ruled out;
        // disabled and not yet started ones still get the message.
        if (behaviour->IsDestroyed()) continue;
        switch (message) {
            case ApplicationMessage::Pause:
                Send(behaviour, "OnApplicationPause", [&] { behaviour->OnApplicationPause(); });
                break;
            case ApplicationMessage::Resume:
                Send(behaviour, "OnApplicationResume", [&] { behaviour->OnApplicationResume(); });
                break;
            case ApplicationMessage::Quit:
                Send(behaviour, "OnApplicationQuit", [&] { behaviour->OnApplicationQuit(); });
                break;
        }
    }
}

void Lifecycle::SendDestroyed(Behaviour* behaviour) {
    routines_.StopAllFor(behaviour);
    if (behaviour->created_) Send(behaviour, "OnDestroyed", [&] { behaviour->OnDestroyed(); });
}

void Lifecycle::ForgetDestroyed() {
    // Keeps the order of the remaining behaviours, which is their calling order.
    std::erase_if(behaviours_, [](const Behaviour* behaviour) { return behaviour->IsDestroyed(); });
}

}  // namespace Engine
