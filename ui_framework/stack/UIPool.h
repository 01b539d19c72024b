#pragma once
// Hands out screen instances and takes them back: one list per template, parked instances reused
// oldest first. A parked instance is inactive and sits under the pool's own node.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/templates/Template.h"

namespace KUI {

using UIPrefab = std::shared_ptr<const Engine::Template>;

class UIPoolObjList {
public:
    // A parked instance, or a new one made under `parent`; a reused one keeps its parent.
    Engine::Node* Spawn(const Engine::Template& prefab, Engine::Node* parent);
    void Despawn(Engine::Node* instance, bool destroy);
    void Clean(bool destroy);

    const std::vector<Engine::Ref<Engine::Node>>& Spawned() const { return _spawned; }
    const std::vector<Engine::Ref<Engine::Node>>& Despawned() const { return _despawned; }

private:
    std::vector<Engine::Ref<Engine::Node>> _spawned;
    std::vector<Engine::Ref<Engine::Node>> _despawned;
};

class UIPool : public Engine::Behaviour {
public:
    // An active instance of the template, with OnUISpawned sent to its pool behaviours.
    Engine::Node* Spawn(const UIPrefab& prefab);
    // Gives an instance back (OnUIDespawn first); ignored for one this pool did not hand out.
    void Despawn(Engine::Node* instance, bool destroy);
    void Clean(bool destroy);

    // The list of a template, or null before its first spawn.
    const UIPoolObjList* ListOf(const Engine::Template& prefab) const;

private:
    struct PrefabList {
        UIPrefab prefab;  // keeps the template alive as long as its instances are pooled
        UIPoolObjList list;
    };
    std::map<const Engine::Template*, PrefabList> _prefabToList;
    std::map<Engine::InstanceId, UIPoolObjList*> _insToList;
};

}  // namespace KUI
