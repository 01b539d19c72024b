/*
 * Picks one parent up front, then walks the two template lists in turn, testing each template
 * before it is dereferenced for instantiation.
 */
#include "foundation/engine/behaviours/LoadPrefabOnAwake.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"

namespace RHVUtility {

void LoadPrefabOnAwake::OnCreated() {
    Engine::Node* parent = _asParent ? GetNode() : nullptr;
    for (const auto& prefab : Prefabs) {
        if (prefab)
            Engine::Instantiate(*prefab, parent);
        else
            Engine::Log::Error("LoadPrefabOnAwake on " + GetNode()->Describe() +
                               " has an empty template entry");
    }
    for (const std::string& name : PrefabsInRes) {
        // Each name is resolved only when its turn comes, after the copies before it have been
        // made.
        if (const auto prefab = GetNode()->GetWorld().Templates().Load(name))
            Engine::Instantiate(*prefab, parent);
        else
            Engine::Log::Error("LoadPrefabOnAwake on " + GetNode()->Describe() +
                               " found no template \"" + name + "\"");
    }
}

}  // namespace RHVUtility
