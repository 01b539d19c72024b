#pragma once
// The running game: the scene tree, the frame loop, the clock, routines and per-frame services.
// One World exists at a time and is reached through World::Current() (or the free functions
// below); the application makes it at start-up, tests make one per test.
//
// A frame (Step or RunFrame) runs, in order: the clock advances; frame services; Start of the
// behaviours due to start; each fixed step (FixedUpdate, then fixed-step routines); Update;
// routines and delayed calls; LateUpdate; OnEndOfFrame; then the objects destroyed during the
// frame (or since the last one) get OnDestroyed and are freed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Node.h"
#include "engine/templates/SceneLoader.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameServices.h"
#include "engine/time/RoutineScheduler.h"

namespace Engine {

class World {
public:
    // Becomes the current world; a second world while one exists is refused (std::logic_error).
    World();
    // Destroys every object (OnDisabled and OnDestroyed run) and stops every routine.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    Clock& Time() { return clock_; }
    FrameServices& Services() { return services_; }
    RoutineScheduler& Routines() { return routines_; }
    // Templates by name, cached per resolved path; the application (later the resource layer)
    // gives the library its source.
    TemplateLibrary& Templates() { return templates_; }
    SceneLoader& Scenes() { return scenes_; }

    // One frame of exactly `seconds`; for tests and for loops that pace themselves.
    void Step(float seconds);
    // One frame of the real loop: `measuredSeconds` since the last frame, capped by the clock's
    // maximum delta (real time since start still counts all of it).
    void RunFrame(double measuredSeconds);
    bool InFrame() const { return inFrame_; }

    Node* CreateNode(std::string name, Node* parent);
    // The roots of the loaded scene and the persistent roots, in sibling order.
    const std::vector<Node*>& Roots() const { return roots_; }
    const std::vector<Node*>& PersistentRoots() const { return persistentRoots_; }
    // Moves the node's tree to the persistent roots (made a root first, keeping its world
    // position), so that unloading the scene leaves it alone.
    void MakePersistent(Node* node);
    // Destroys every root of the scene; persistent roots stay.
    void UnloadScene();

    // A node by path from a root, "A/B/C" (a leading "/" is allowed), or by name anywhere, depth
    // first over the scene roots and then the persistent ones. Inactive nodes only when asked.
    Node* FindNode(std::string_view path, bool includeInactive = false) const;
    Node* FindNodeByName(std::string_view name, bool includeInactive = false) const;

    // Marks the object (a node with its subtree, or a component) destroyed at once: its Refs
    // read empty, lookups no longer see it, and a node leaves its parent's children. OnDisabled
    // runs at once where it was enabled; OnDestroyed and freeing follow at the end of the frame.
    void Destroy(Object* object);

    // Reach every created behaviour that is not destroyed, in creation order.
    void SendApplicationPause();
    void SendApplicationResume();
    void SendApplicationQuit();

private:
    friend class Behaviour;
    friend class Node;

    void RunOneFrame(float seconds, double realSeconds);
    void DestroyNode(Node* node);
    void DestroyComponent(Component* component);
    void FlushDestroyed();
    void FreeNode(Node* node);
    std::vector<Node*>& RootList(bool persistent) { return persistent ? persistentRoots_ : roots_; }

    Clock clock_;
    FrameServices services_;
    RoutineScheduler routines_{clock_};
    Lifecycle lifecycle_{routines_};
    TemplateLibrary templates_;
    SceneLoader scenes_{*this, templates_};

    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<Node*> roots_;
    std::vector<Node*> persistentRoots_;
    // Destroyed but not yet freed: subtree tops, and components destroyed on their own.
    std::vector<Node*> doomedNodes_;
    std::vector<std::unique_ptr<Component>> doomedComponents_;
    bool inFrame_ = false;
};

// The current world's clock: Engine::Time().DeltaTime().
Clock& Time();
void Destroy(Object* object);
Node* FindNode(std::string_view path, bool includeInactive = false);

}  // namespace Engine
