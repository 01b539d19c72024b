#pragma once
// Hands out instances of templates and takes them back for reuse, so that balls, bottles and
// effects are not rebuilt every time. A pooled instance is either handed out (active, wherever
// its user put it) or parked (inactive, under the pool's node unless `_asParentAfterDespawn` is
// off). Instances keep their components' field values between uses: users reset what they need.
//
// Reuse order: Spawn takes the instance of the template that has been parked longest (first
// parked, first reused); only when none is parked is a new one instantiated.
//
// Main thread only.
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/templates/Template.h"

namespace RHVUtility {

// The instances of one template.
struct PoolObjList {
    // Held so that the template, whose address keys the pool's lists, outlives them.
    std::shared_ptr<const Engine::Template> prefab;
    // Handed out, by instance id (the order they were made in).
    std::map<Engine::InstanceId, Engine::Ref<Engine::Node>> Spawned;
    // Parked, first parked first.
    std::deque<Engine::Ref<Engine::Node>> Despawned;
};

class Pool : public Engine::Behaviour {
public:
    // Put spawned instances under the pool's node (keeping their world position).
    bool _asParentWhenSpawn = true;
    // Put returned instances under the pool's node (keeping their world position).
    bool _asParentAfterDespawn = true;
    // Tell the instance's IPoolObject when it is spawned and despawned.
    bool _sendPoolMsg = false;

    // An active instance of `prefab` at the world position and rotation (Euler degrees): a parked
    // one when there is one, else a new one. A null template is refused with
    // std::invalid_argument.
    Engine::Node* Spawn(const std::shared_ptr<const Engine::Template>& prefab,
                        Engine::Vector3 position = {}, Engine::Vector3 rotation = {});

    // Parks an instance this pool handed out. One it did not hand out (or handed out and got back
    // already) is logged as an error and destroyed; none is refused with std::invalid_argument.
    void Despawn(Engine::Node* ins);

    // Parks every instance of the template that is handed out. Handed-out instances destroyed by
    // someone else are forgotten. A template this pool never spawned is refused with
    // std::invalid_argument.
    void DespawnAll(const std::shared_ptr<const Engine::Template>& prefab);

    // Forgets every instance, handed out and parked; with `destroy` they are destroyed as well.
    void Clean(bool destroy);

private:
    // Keyed by the template's address; each list holds its template.
    std::map<const Engine::Template*, PoolObjList> _prefabToList;
    std::unordered_map<Engine::InstanceId, PoolObjList*> _insToList;

    Engine::Node* TakeParked(PoolObjList& list);
    template <typename Message>
    void Notify(Engine::Node& ins, Message message);
};

}  // namespace RHVUtility
