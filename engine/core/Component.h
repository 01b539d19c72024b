#pragma once
// A component sits on one node, in attachment order, and is found there by type or interface.
// Plain components hold data (a rect transform, later images and texts); behaviours add the
// lifecycle callbacks (Behaviour.h).
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Behaviour;
class Node;

class Component : public Object {
public:
    Node* GetNode() const { return node_; }

    // Shortcuts to the same lookups on the component's node (defined in Node.h).
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;

    std::string Describe() const override;

protected:
    Component() = default;

private:
    friend class Node;
    friend class Lifecycle;
    friend class World;

    // Spares the per-frame walks a dynamic_cast for every component.
    virtual Behaviour* AsBehaviour() { return nullptr; }

    Node* node_ = nullptr;
};

}  // namespace Engine
