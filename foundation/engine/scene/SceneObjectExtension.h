#pragma once
// Get-or-add for behaviours: screens that may or may not have been given a component in their
// template ask for it this way instead of checking first.
#include "engine/core/Node.h"

namespace SceneObjectExtension {

// The node's first component of type T (or of a type derived from it), or a new T attached to it.
template <typename T>
T& GetOrAddComponent(Engine::Node& node) {
    if (T* found = node.GetComponent<T>()) return *found;
    return *node.AddComponent<T>();
}

}  // namespace SceneObjectExtension
