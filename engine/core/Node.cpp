/*
 * Keeps the scene tree consistent while nodes are moved, switched, searched and given components.
 * World values are not cached: each read walks the parent chain, so a change to an ancestor shows
 * at once and needs no invalidation. On a node with a RectTransform, x and y of the local position
 * come from its anchors, and both the getter and the setter convert. Changes to activity, parent
 * or components end in a call to the world's Lifecycle, which may run callbacks before the method
 * returns.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Affine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

Affine LocalMatrix(const Node& node) {
    return Affine::FromLocal(node.LocalPosition(), node.LocalEulerAngles(), node.LocalScale());
}

Affine WorldMatrix(const Node& node) {
    Affine m = LocalMatrix(node);
    // Each ancestor is multiplied on the left, since a point passes through the node's own map
    // first and the root's last.
    for (const Node* up = node.Parent(); up; up = up->Parent()) m = LocalMatrix(*up) * m;
    return m;
}

float DivideOrKeep(float value, float by, float fallback) {
    // A parent scaled to zero offers no local scale that could restore the old world scale, so the
    // fallback is kept.
    return by != 0 ? value / by : fallback;
}

// Splits "A/B/C" into "A" and "B/C".
std::pair<std::string_view, std::string_view> FirstSegment(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    // "A/" gives "A" and an empty rest, the same as "A", so a trailing slash makes no difference
    // to FindPath.
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
    return World::Current().CreateNode(std::move(name), parent);
}

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
    std::string path = name_;
    for (const Node* up = parent_; up; up = up->parent_) path = up->name_ + "/" + path;
    return path;
}

std::string Node::Describe() const { return "node \"" + Path() + "\""; }

void Node::SetActive(bool active) {
    if (IsDestroyed() || active_ == active) return;
    active_ = active;
    world_->lifecycle_.RefreshActivity(this);
}

Node* Node::Root() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return const_cast<Node*>(node);
}

std::vector<Node*>& Node::Siblings() const {
    // Returns the live list, not a copy. The answer depends on parent_ and, for a root, on
    // persistentRoot_, so neither may change before the node has left its old list.
    return parent_ ? parent_->children_ : world_->RootList(Root()->persistentRoot_);
}

void Node::RemoveFromSiblings() {
    auto& siblings = Siblings();
    // The node must be in the list: erasing the end iterator would be undefined.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (IsDestroyed() || parent == parent_) return;
    if (parent && parent->IsDestroyed())
        throw std::logic_error("cannot move " + Describe() + " under a destroyed node");
    // IsChildOf counts the node itself, so this also refuses a node as its own parent. A cycle
    // would make every walk up the parent chain endless.
    if (parent && parent->IsChildOf(this))
        throw std::invalid_argument("cannot move " + Describe() +
                                    " under itself or its own descendant");

    // All of this depends on the old parent chain and has to be read before the node is unlinked.
    const Vector3 position = WorldPosition();
    const Vector3 euler = WorldEulerAngles();
    const Vector3 scale = WorldScale();
    const bool persistent = Root()->persistentRoot_;

    // Has to come before parent_ changes, because Siblings() finds the old list through it.
    RemoveFromSiblings();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        // A node set loose stays in the scene (or persistent set) it was part of.
        persistentRoot_ = persistent;
        world_->RootList(persistent).push_back(this);
    }

    if (keepWorldPosition) {
        // From here on the new parent is in place, so the setters convert the saved world values
        // into its space.
        SetWorldPosition(position);
        SetWorldEulerAngles(euler);
        const Vector3 parentScale = parent ? parent->WorldScale() : Vector3::One();
        // A node of world scale 6 moved under a parent of world scale 2 gets a local scale of 3.
        localScale_ = {DivideOrKeep(scale.x, parentScale.x, localScale_.x),
                       DivideOrKeep(scale.y, parentScale.y, localScale_.y),
                       DivideOrKeep(scale.z, parentScale.z, localScale_.z)};
    }
    // Comes last, so that callbacks see the finished tree and transform.
    world_->lifecycle_.RefreshActivity(this);
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("child index out of range on " + Describe());
    return children_[index];
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (IsDestroyed()) return;
    auto& siblings = Siblings();
    RemoveFromSiblings();
    // Clamped after the removal, so the index counts among the other siblings: moving A in A, B, C
    // to 2 gives B, C, A. A negative index means first, one too large means last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// The size still includes this node and is one too high; the clamp in SetSiblingIndex corrects it.
void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* node = this; node; node = node->parent_)
        if (node == ancestor) return true;
    return false;
}

bool Node::IsPersistent() const { return Root()->persistentRoot_; }

Node* Node::FindChild(std::string_view name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    // The const_cast lets a const lookup hand out a mutable node, as Root() does.
    if (path.empty()) return const_cast<Node*>(this);
    return FindPath(children_, path, true);
}

Node* Node::FindPath(const std::vector<Node*>& candidates, std::string_view path,
                     bool includeInactive) {
    const auto [name, rest] = FirstSegment(path);
    for (Node* candidate : candidates) {
        if (candidate->name_ != name || (!includeInactive && !candidate->activeInHierarchy_))
            continue;
        if (rest.empty()) return candidate;
        // A dead end does not stop the search: if two siblings are named "A" and only the second
        // has a child "B", "A/B" is still found.
        if (Node* found = FindPath(candidate->children_, rest, includeInactive)) return found;
    }
    return nullptr;
}

Node* Node::FindByName(const std::vector<Node*>& candidates, std::string_view name,
                       bool includeInactive) {
    for (Node* candidate : candidates) {
        // Skips the whole subtree, which loses nothing: below an inactive node none is active in
        // the hierarchy.
        if (!includeInactive && !candidate->activeInHierarchy_) continue;
        if (candidate->name_ == name) return candidate;
        if (Node* found = FindByName(candidate->children_, name, includeInactive)) return found;
    }
    return nullptr;
}

Vector3 Node::LocalPosition() const {
    if (!rect_) return localPosition_;
    // The x and y in localPosition_ are not read while a rect is present; only z is.
    const Vector2 xy = rect_->AnchorReference() + rect_->anchoredPosition_;
    return {xy.x, xy.y, localPosition_.z};
}

void Node::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    // With the anchor reference at (100, 50), a position of (130, 40) is stored as the anchored
    // position (30, -10), and LocalPosition adds the reference back.
    if (rect_) rect_->anchoredPosition_ = position.XY() - rect_->AnchorReference();
}

Vector3 Node::WorldPosition() const { return TransformPoint({}); }

void Node::SetWorldPosition(Vector3 position) {
    // Undoes the parent's map only; the node's own rotation and scale do not move its origin.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Vector3 Node::WorldEulerAngles() const {
    Vector3 euler = localEuler_;
    for (const Node* up = parent_; up; up = up->parent_) euler += up->localEuler_;
    return euler;
}

void Node::SetWorldEulerAngles(Vector3 degrees) {
    // Angles are not wrapped: under a parent at 350 degrees, a world angle of 10 is stored as
    // -340, and the sum gives 10 again.
    localEuler_ = parent_ ? degrees - parent_->WorldEulerAngles() : degrees;
}

Vector3 Node::WorldScale() const {
    Vector3 scale = localScale_;
    for (const Node* up = parent_; up; up = up->parent_)
        scale = Vector3::Scale(scale, up->localScale_);
    return scale;
}

Vector3 Node::TransformPoint(Vector3 local) const { return WorldMatrix(*this).Apply(local); }

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    return WorldMatrix(*this).Inverse().Apply(world);
}

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
    if (IsDestroyed()) throw std::logic_error("cannot add a component to destroyed " + Describe());
    // Kept because the unique_ptr is empty once it has moved into components_.
    Component* attached = component.get();
    // The type is final, so its exact type answers; this runs for every component instantiated.
    if (typeid(*attached) == typeid(RectTransform)) {
        auto* rect = static_cast<RectTransform*>(attached);
        if (rect_) throw std::logic_error(Describe() + " already has a RectTransform");
        // The node stays where it was: the anchored position takes over its local position.
        const Vector3 position = localPosition_;
        // rect_ must be set before SetLocalPosition, which otherwise leaves the anchored position
        // untouched.
        rect_ = rect;
        rect->node_ = this;
        SetLocalPosition(position);
    }
    // The component is linked and listed before Attached, because OnCreated may run in there and
    // look up its node or neighbours.
    attached->node_ = this;
    components_.push_back(std::move(component));
    world_->lifecycle_.Attached(attached);
    return attached;
}

std::unique_ptr<Component> Node::Detach(Component* component) {
    if (component == rect_) {
        // Read while rect_ is still set, this stores the position the anchors gave, so the node
        // does not jump when the rect goes.
        localPosition_ = LocalPosition();
        rect_ = nullptr;
    }
    auto owned = std::find_if(components_.begin(), components_.end(),
                              [component](const auto& c) { return c.get() == component; });
    // The component must belong to this node, or there is nothing to dereference. Ownership moves
    // out first, so the erase drops an empty pointer and the component lives on with the caller.
    std::unique_ptr<Component> detached = std::move(*owned);
    components_.erase(owned);
    return detached;
}

}  // namespace Engine
