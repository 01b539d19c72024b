/*
 * Moves instances between a handed-out map and a parked queue kept per template, while a second
 * map leads from instance id to the owning list, so a return needs no template. Spawn enters the
 * instance in both maps before activating it, and Despawn takes it out of both before deactivating
 * it. DespawnAll goes through Despawn one instance at a time.
 */
#include "foundation/engine/pool/Pool.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "foundation/engine/pool/IPoolObject.h"

namespace RHVUtility {

using Engine::Node;

Node* Pool::Spawn(const std::shared_ptr<const Engine::Template>& prefab, Engine::Vector3 position,
                  Engine::Vector3 rotation) {
    if (!prefab) throw std::invalid_argument("cannot spawn from a null template");
    PoolObjList& list = _prefabToList[prefab.get()];
    list.prefab = prefab;

    Node* ins = TakeParked(list);
    if (!ins) {
        // Made inactive, so that the instance is placed and parented before its behaviours wake.
        ins = Engine::Instantiate(*prefab, nullptr, false);
    }
    ins->SetWorldPosition(position);
    ins->SetWorldEulerAngles(rotation);
    list.Spawned.emplace(ins->GetInstanceId(), ins);
    // The pointer stays good as further templates are added, because std::map does not move its
    // elements.
    _insToList[ins->GetInstanceId()] = &list;
    if (_asParentWhenSpawn) ins->SetParent(GetNode(), true);

    // Activated only once recorded, so a behaviour that hands the instance back while waking is
    // recognised by Despawn.
    ins->SetActive(true);
    if (_sendPoolMsg) Notify(*ins, &IPoolObject::OnPoolSpawn);
    return ins;
}

Node* Pool::TakeParked(PoolObjList& list) {
    // Dead entries are dropped on the way: with two destroyed instances ahead of a live one, two
    // errors are logged and the third is returned.
    while (!list.Despawned.empty()) {
        Node* parked = list.Despawned.front().Get();
        list.Despawned.pop_front();
        if (parked) return parked;
        Engine::Log::Error("生成物体:" + list.prefab->Name() +
                           "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
    }
    return nullptr;
}

void Pool::Despawn(Node* ins) {
    if (!ins || ins->IsDestroyed()) throw std::invalid_argument("ins回收实例不能为空");
    const auto found = _insToList.find(ins->GetInstanceId());
    if (found == _insToList.end()) {
        Engine::Log::Error(ins->Describe() + " 没有找到回收实例对应的列表,将会直接销毁该物体" +
                           std::to_string(ins->GetInstanceId()));
        Engine::Destroy(ins);
        return;
    }
    PoolObjList& list = *found->second;
    // Only the pointer to the list goes; `list` itself lives in _prefabToList and stays valid.
    _insToList.erase(found);
    list.Spawned.erase(ins->GetInstanceId());
    list.Despawned.emplace_back(ins);

    ins->SetActive(false);
    if (_asParentAfterDespawn) ins->SetParent(GetNode(), true);
    if (_sendPoolMsg) Notify(*ins, &IPoolObject::OnPoolDespawn);
}

void Pool::DespawnAll(const std::shared_ptr<const Engine::Template>& prefab) {
    // A null template takes the same path as an unknown one, and the message below must not
    // dereference it.
    const auto found = prefab ? _prefabToList.find(prefab.get()) : _prefabToList.end();
    if (found == _prefabToList.end())
        throw std::invalid_argument("没有找到prefab对应的实例池" +
                                    (prefab ? prefab->Name() : std::string("null")));

    PoolObjList& list = found->second;
    // Despawn changes the set being walked, and the callbacks it runs may spawn more.
    std::vector<std::pair<Engine::InstanceId, Engine::Ref<Node>>> handedOut(list.Spawned.begin(),
                                                                            list.Spawned.end());
    for (const auto& [id, ins] : handedOut) {
        if (Node* alive = ins.Get()) {
            Despawn(alive);
        } else {
            // Destroyed by someone else while handed out: nothing left to park.
            list.Spawned.erase(id);
            _insToList.erase(id);
        }
    }
}

void Pool::Clean(bool destroy) {
    // Forgotten before anything is destroyed, so that callbacks of the dying instances find the
    // pool already empty.
    std::vector<Engine::Ref<Node>> instances;
    for (const auto& [prefab, list] : _prefabToList) {
        for (const auto& [id, ins] : list.Spawned) instances.push_back(ins);
        instances.insert(instances.end(), list.Despawned.begin(), list.Despawned.end());
    }
    // These entries point into _prefabToList, so they go first.
    _insToList.clear();
    _prefabToList.clear();
    // Instances left alive are strangers from here on: a later Despawn of one logs an error and
    // destroys it.
    if (!destroy) return;
    for (const auto& ins : instances)
        if (Node* alive = ins.Get()) Engine::Destroy(alive);
}

// `message` is a pointer to one of the IPoolObject methods. An instance without such a component
// is passed over silently.
template <typename Message>
void Pool::Notify(Node& ins, Message message) {
    if (auto* listener = ins.GetComponent<IPoolObject>()) (listener->*message)();
}

}  // namespace RHVUtility
