#pragma once
// Sends the behaviours their lifecycle callbacks and keeps the pairing exact: created once,
// enabled and disabled strictly alternating, started once, destroyed only if created. Every
// callback runs through SafeCall. Walks take a snapshot first, so callbacks may change the tree,
// add components or destroy anything: destroyed objects stay in memory until the end of the
// frame and are skipped by their state, never dereferenced after freeing.
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class Node;
class RoutineScheduler;

enum class FramePhase { FixedUpdate, Update, LateUpdate, EndOfFrame };
enum class ApplicationMessage { Pause, Resume, Quit };

class Lifecycle {
public:
    explicit Lifecycle(RoutineScheduler& routines) : routines_(routines) {}

    // A component was attached; a behaviour on an active node is created and enabled at once.
    void Attached(Component* component);
    // The effective active state under `top` may have changed (activation, re-parenting,
    // destruction): creates, enables or disables what it must, tree order, parents first.
    void RefreshActivity(Node* top);
    // The behaviour's own state changed (enabled flag, destruction).
    void Reconcile(Behaviour* behaviour);

    void RunStart();
    void RunPhase(FramePhase phase);
    void Broadcast(ApplicationMessage message);

    // At the end of the frame, for a destroyed behaviour: OnDestroyed if it was ever created.
    void SendDestroyed(Behaviour* behaviour);
    // Drops destroyed behaviours from the frame walks before they are freed.
    void ForgetDestroyed();

private:
    void EnsureCreated(Behaviour* behaviour);
    static void CollectChanged(Node* node, bool parentActive, std::vector<Node*>& changed);

    RoutineScheduler& routines_;
    // Created behaviours in creation order: the order of every frame phase.
    std::vector<Behaviour*> behaviours_;
};

}  // namespace Engine
