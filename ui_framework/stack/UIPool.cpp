/*
 * Lends out screen instances by template and remembers which list each one came from. Spawn finds
 * or creates the template's list, takes an instance from it, records the instance's id, activates
 * it and then notifies its behaviours. Despawn follows the id back to the list, notifies the
 * behaviours and destroys or parks the instance. After Clean the ids are forgotten, so instances
 * handed out before it are ignored by Despawn.
 */
#include "ui_framework/stack/UIPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace KUI {

Engine::Node* UIPoolObjList::Spawn(const Engine::Template& prefab, Engine::Node* parent) {
    Engine::Node* instance = nullptr;
    // Parked instances that were destroyed elsewhere are logged and dropped until a live one turns
    // up; when none is left, a new one is made.
    while (!instance && !_despawned.empty()) {
        Engine::Ref<Engine::Node> candidate = _despawned.front();
        _despawned.erase(_despawned.begin());
        instance = candidate.Get();
        if (!instance) {
            Engine::Log::Error("生成物体:" + prefab.Name() +
                               "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
        }
    }
    if (!instance) instance = Engine::Instantiate(prefab, parent);
    _spawned.emplace_back(instance);
    return instance;
}

void UIPoolObjList::Despawn(Engine::Node* instance, bool destroy) {
    std::erase_if(_spawned, [instance](const Engine::Ref<Engine::Node>& ref) {
        return ref.Get() == instance;
    });
    if (!destroy) _despawned.emplace_back(instance);
}

void UIPoolObjList::Clean(bool destroy) {
    if (destroy) {
        for (auto* list : {&_spawned, &_despawned})
            for (const auto& ref : *list)
                if (ref) Engine::Destroy(ref.Get());
    }
    // Without `destroy` the nodes themselves live on, and only the references to them are dropped.
    _spawned.clear();
    _despawned.clear();
}

Engine::Node* UIPool::Spawn(const UIPrefab& prefab) {
    // The key is the template's address. The shared pointer stored with a new entry keeps that
    // address from being reused by another template while the entry exists.
    auto [entry, added] = _prefabToList.try_emplace(prefab.get());
    if (added) entry->second.prefab = prefab;
    Engine::Node* instance = entry->second.list.Spawn(*prefab, GetNode());
    // A std::map does not move its elements when others are inserted, so this pointer holds until
    // _prefabToList is cleared.
    _insToList[Engine::Ref<Engine::Node>(instance).Id()] = &entry->second.list;
    instance->SetActive(true);
    for (IUIPoolBehaviour* behaviour : instance->GetComponents<IUIPoolBehaviour>())
        behaviour->OnUISpawned();
    return instance;
}

void UIPool::Despawn(Engine::Node* instance, bool destroy) {
    if (!instance) return;
    auto found = _insToList.find(Engine::Ref<Engine::Node>(instance).Id());
    if (found == _insToList.end()) return;
    found->second->Despawn(instance, destroy);
    // The id goes before the callbacks run, so an OnUIDespawn that gives the same instance back
    // again finds no entry and changes nothing.
    _insToList.erase(found);
    for (IUIPoolBehaviour* behaviour : instance->GetComponents<IUIPoolBehaviour>())
        behaviour->OnUIDespawn();
    if (destroy) {
        Engine::Destroy(instance);
    } else {
        instance->SetActive(false);
        instance->SetParent(GetNode(), true);
    }
}

void UIPool::Clean(bool destroy) {
    for (auto& [prefab, entry] : _prefabToList) entry.list.Clean(destroy);
    _prefabToList.clear();
    // These pointers lead into the lists just cleared, so both maps have to be emptied together.
    _insToList.clear();
}

const UIPoolObjList* UIPool::ListOf(const Engine::Template& prefab) const {
    auto found = _prefabToList.find(&prefab);
    return found == _prefabToList.end() ? nullptr : &found->second.list;
}

}  // namespace KUI
