#pragma once
// A node of the scene tree: a name, an own active flag and the effective one, a layer, a parent
// and ordered children, a transform and components in attachment order.
//
// The transform is 2D with a 3-vector surface: x and y rotate and scale as a plane; z rotation
// turns the plane; x and y rotations only squash it (a card turned by 90 degrees about y has no
// width), which is how flip effects read in 2D. World Euler angles are the sum of the local ones
// along the parent chain.
//
// Nodes belong to the current World (World.h) and are made with Node::Create. A raw Node* stays
// valid until the end of the frame in which the node is destroyed; keep a Ref<Node> beyond that.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace Engine {

class RectTransform;
class World;

class Node final : public Object {
public:
    // A new active node under `parent`, or a root of the current scene when no parent is given.
    static Node* Create(std::string name = "Node", Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Names from the root down, joined by "/".
    std::string Path() const;
    std::string Describe() const override;
    World& GetWorld() const { return *world_; }

    // Active state. ActiveInHierarchy is true when this node and every ancestor are active.
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Hierarchy.
    Node* Parent() const { return parent_; }
    Node* Root() const;
    // Becomes the last child of `parent` (a root of its own scene when null). Keeping the world
    // position keeps world position, rotation and scale; otherwise the local values stay.
    void SetParent(Node* parent, bool keepWorldPosition = true);
    const std::vector<Node*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for the node itself and for any descendant of `ancestor`.
    bool IsChildOf(const Node* ancestor) const;
    // Survives scene loads (World::MakePersistent made its root persistent).
    bool IsPersistent() const;

    // The first direct child with this name; inactive children included.
    Node* FindChild(std::string_view name) const;
    // A descendant by relative path "A/B/C", depth first; inactive nodes included; "" is this node.
    Node* Find(std::string_view path) const;

    // Transform.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 position);
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees) { localEuler_ = degrees; }
    Vector3 WorldEulerAngles() const;
    void SetWorldEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    // The product of the local scales along the parent chain.
    Vector3 WorldScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Present on UI nodes (added as a component); drives the local position from anchors.
    RectTransform* GetRectTransform() const { return rect_; }

    // Components. Lookups walk attachment order and match by type or interface; destroyed
    // components are gone from them at once.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // Takes ownership; runs the creation callbacks when the node is active. Used where the type
    // is known only at run time (templates).
    Component* AttachComponent(std::unique_ptr<Component> component);
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* ComponentAt(int index) const { return components_.at(index).get(); }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This node first, then its ancestors; inactive nodes are skipped unless asked for.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // This node first, then its descendants depth first; inactive nodes skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

private:
    friend class World;
    friend class Lifecycle;
    friend class RectTransform;

    Node(World& world, std::string name);

    void RemoveFromSiblings();
    std::unique_ptr<Component> Detach(Component* component);
    std::vector<Node*>& Siblings() const;
    static Node* FindPath(const std::vector<Node*>& candidates, std::string_view path,
                          bool includeInactive);
    static Node* FindByName(const std::vector<Node*>& candidates, std::string_view name,
                            bool includeInactive);
    template <typename T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& found) const;

    World* world_;
    std::string name_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    // Only read on roots: whether the root list it sits in is the persistent one.
    bool persistentRoot_ = false;
    int layer_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform* rect_ = nullptr;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::One();
    // Where the World keeps the node's memory, for removal in constant time.
    std::size_t storageIndex_ = 0;
};

template <typename T, typename... Args>
T* Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* component = owned.get();
    AttachComponent(std::move(owned));
    return component;
}

template <typename T>
T* Node::GetComponent() const {
    for (const auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <typename T>
T* Node::GetComponentInParent(bool includeInactive) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!includeInactive && !node->activeInHierarchy_) continue;
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
void Node::CollectInChildren(bool includeInactive, std::vector<T*>& found) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    for (const Node* child : children_) child->CollectInChildren(includeInactive, found);
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const Node* child : children_)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(includeInactive, found);
    return found;
}

template <typename T>
T* Component::GetComponent() const {
    return node_->GetComponent<T>();
}

template <typename T>
std::vector<T*> Component::GetComponents() const {
    return node_->GetComponents<T>();
}

}  // namespace Engine
