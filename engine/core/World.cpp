/*
 * Owns the nodes of the one live world, runs its frames and controls when objects die. `nodes_`
 * holds the ownership, while the root and child lists are plain pointers that shape the tree.
 * Destroying is split in two: Destroy marks objects, which empties their Refs, and queues them;
 * FlushDestroyed later sends the last callbacks and frees the memory. That flush ends each
 * completed frame and each teardown round, so raw pointers taken during a frame outlast a Destroy
 * in it.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Behaviour.h"

namespace Engine {
namespace {

World* current = nullptr;

// Callbacks that keep making objects while the world is torn down get this many rounds of
// callbacks; what is left after them is freed silently.
constexpr int TEARDOWN_ROUNDS = 8;

void RequireFrameTime(double seconds) {
    if (!(seconds >= 0) || !std::isfinite(seconds))
        throw std::invalid_argument("a frame must last 0 or more seconds");
}

template <typename Visit>
void VisitSubtree(Node* node, const Visit& visit) {
    visit(node);
    for (Node* child : node->Children()) VisitSubtree(child, visit);
}

}  // namespace

World::World() {
    // A constructor that throws runs no destructor, so a refused second world leaves `current` on
    // the first.
    if (current) throw std::logic_error("a World already exists");
    current = this;
}

World::~World() {
    for (int round = 0; round < TEARDOWN_ROUNDS; ++round) {
        // Copied because destroying a root takes it out of the list it came from.
        std::vector<Node*> roots = roots_;
        roots.insert(roots.end(), persistentRoots_.begin(), persistentRoots_.end());
        if (roots.empty() && doomedNodes_.empty() && doomedComponents_.empty()) break;
        for (Node* root : roots) Destroy(root);
        FlushDestroyed();
    }
    routines_.StopAll();
    doomedComponents_.clear();
    nodes_.clear();
    // Cleared last, so code run by the destructors above can still reach World::Current().
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no World exists");
    return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Step(float seconds) {
    RequireFrameTime(seconds);
    RunOneFrame(seconds, seconds);
}

void World::RunFrame(double measuredSeconds) {
    RequireFrameTime(measuredSeconds);
    // Only game time is capped: with a maximum of 0.1, a stall of 2 seconds arrives as 0.1 game
    // and 2 real seconds. Step applies no cap.
    RunOneFrame(std::min(static_cast<float>(measuredSeconds), clock_.MaximumDeltaTime()),
                measuredSeconds);
}

void World::RunOneFrame(float seconds, double realSeconds) {
    // Freeing destroyed objects under a running callback would pull memory from under it.
    if (inFrame_) throw std::logic_error("a frame cannot be run from inside a frame");
    inFrame_ = true;
    // Resets the flag even when a phase throws, so a later frame can run. It is set up after the
    // check above, so a refused nested call does not clear the outer frame's flag.
    struct EndFrame {
        bool& inFrame;
        ~EndFrame() { inFrame = false; }
    } endFrame{inFrame_};

    clock_.BeginFrame(seconds, realSeconds);
    services_.RunAll();
    lifecycle_.RunStart();
    // May run no times or several times in a frame, depending on the clock.
    while (clock_.TakeFixedStep()) {
        lifecycle_.RunPhase(FramePhase::FixedUpdate);
        routines_.ResumeFixedStep();
    }
    lifecycle_.RunPhase(FramePhase::Update);
    routines_.ResumeFrame();
    lifecycle_.RunPhase(FramePhase::LateUpdate);
    lifecycle_.RunPhase(FramePhase::EndOfFrame);
    FlushDestroyed();
}

Node* World::CreateNode(std::string name, Node* parent) {
    if (parent && parent->IsDestroyed())
        throw std::logic_error("cannot create a node under destroyed " + parent->Describe());
    auto owned = std::unique_ptr<Node>(new Node(*this, std::move(name)));
    Node* node = owned.get();
    // The node's slot in `nodes_`, kept current so FreeNode can remove it without a search.
    node->storageIndex_ = nodes_.size();
    nodes_.push_back(std::move(owned));
    node->parent_ = parent;
    if (parent) {
        parent->children_.push_back(node);
        node->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(node);
    }
    return node;
}

void World::MakePersistent(Node* node) {
    if (node->IsDestroyed()) return;
    // A child must become a root first, because only roots are moved between the two lists.
    // UnloadScene walks `roots_` alone, which is what lets persistent nodes survive it.
    if (node->Parent()) node->SetParent(nullptr, true);
    if (node->persistentRoot_) return;
    std::erase(roots_, node);
    persistentRoots_.push_back(node);
    node->persistentRoot_ = true;
}

void World::UnloadScene() {
    const std::vector<Node*> roots = roots_;
    for (Node* root : roots) Destroy(root);
}

Node* World::FindNode(std::string_view path, bool includeInactive) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path.empty()) return nullptr;
    // Scene roots win over persistent ones when both match.
    if (Node* found = Node::FindPath(roots_, path, includeInactive)) return found;
    return Node::FindPath(persistentRoots_, path, includeInactive);
}

Node* World::FindNodeByName(std::string_view name, bool includeInactive) const {
    if (Node* found = Node::FindByName(roots_, name, includeInactive)) return found;
    return Node::FindByName(persistentRoots_, name, includeInactive);
}

void World::Destroy(Object* object) {
    // Ignoring marked objects keeps one from being queued, and then freed, twice. This covers
    // descendants of a destroyed node, which are marked along with it.
    if (!object || object->IsDestroyed()) return;
    if (auto* node = dynamic_cast<Node*>(object))
        DestroyNode(node);
    else if (auto* component = dynamic_cast<Component*>(object))
        DestroyComponent(component);
}

void World::DestroyNode(Node* node) {
    VisitSubtree(node, [](Node* doomed) {
        doomed->MarkDestroyed();
        for (const auto& component : doomed->components_) component->MarkDestroyed();
    });
    // It leaves the tree at once but keeps its parent pointer, so its last callbacks still see
    // where it was.
    node->RemoveFromSiblings();
    doomedNodes_.push_back(node);
    lifecycle_.RefreshActivity(node);
}

void World::DestroyComponent(Component* component) {
    component->MarkDestroyed();
    // The component leaves its node here, so destroying that node later in the frame does not send
    // it a second OnDestroyed.
    doomedComponents_.push_back(component->GetNode()->Detach(component));
    if (Behaviour* behaviour = component->AsBehaviour()) lifecycle_.Reconcile(behaviour);
}

void World::FlushDestroyed() {
    // OnDestroyed may destroy more; those are flushed in the next round.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        // The queues are emptied before any callback runs, so whatever a callback destroys lands
        // in a fresh queue and cannot disturb the lists being walked.
        const std::vector<Node*> nodes = std::move(doomedNodes_);
        doomedNodes_.clear();
        std::vector<std::unique_ptr<Component>> components = std::move(doomedComponents_);
        doomedComponents_.clear();

        for (const auto& component : components)
            if (Behaviour* behaviour = component->AsBehaviour())
                lifecycle_.SendDestroyed(behaviour);
        for (Node* node : nodes)
            VisitSubtree(node, [this](Node* doomed) {
                for (const auto& component : doomed->components_)
                    if (Behaviour* behaviour = component->AsBehaviour())
                        lifecycle_.SendDestroyed(behaviour);
            });

        // Must come before the frees, or pointers the lifecycle still held to these objects would
        // dangle. Components go before nodes, so their destructors run while the nodes freed below
        // still exist.
        lifecycle_.ForgetDestroyed();
        components.clear();
        for (Node* node : nodes) FreeNode(node);
    }
}

void World::FreeNode(Node* node) {
    for (Node* child : node->children_) FreeNode(child);
    // Read only after the children are freed, since each removal may move this node to another
    // slot. To free slot 1 of 5, the node in slot 4 is swapped in, its index becomes 1, and the
    // last slot is popped.
    const std::size_t index = node->storageIndex_;
    std::swap(nodes_[index], nodes_.back());
    nodes_[index]->storageIndex_ = index;
    nodes_.pop_back();
}

void World::SendApplicationPause() { lifecycle_.Broadcast(ApplicationMessage::Pause); }
void World::SendApplicationResume() { lifecycle_.Broadcast(ApplicationMessage::Resume); }
void World::SendApplicationQuit() { lifecycle_.Broadcast(ApplicationMessage::Quit); }

// These shorthands go through World::Current(), so they throw std::logic_error when no world
// exists, even for Destroy(nullptr).
Clock& Time() { return World::Current().Time(); }

void Destroy(Object* object) { World::Current().Destroy(object); }

Node* FindNode(std::string_view path, bool includeInactive) {
    return World::Current().FindNode(path, includeInactive);
}

}  // namespace Engine
