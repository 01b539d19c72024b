#pragma once
// Making nodes from a template: a deep copy of its tree with every field set and every reference
// wired to the new copies. The copy is built inactive and switched on last, so OnCreated and
// OnEnabled see a complete, wired tree (all of it created before any of it is enabled).
#include <vector>

#include "engine/core/Node.h"
#include "engine/templates/Template.h"

namespace Engine {

// One instance of a single-root template under `parent` (a scene root when null), keeping the
// template's local layout. With `active` false the root is left inactive, whatever the template
// says. Throws TemplateError when a reference cannot be wired; nothing is left behind then.
Node* Instantiate(const Template& source, Node* parent = nullptr, bool active = true);

// Every root of the template (a scene's roots), each active as its document says.
std::vector<Node*> InstantiateRoots(const Template& source, Node* parent = nullptr);

}  // namespace Engine
