#pragma once
// What the ball, bottle and effect managers share: a scene object of their own carrying the pool
// they hand instances out from, and the templates they were made from, cached by name.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "foundation/engine/Singleton.h"
#include "foundation/engine/pool/Pool.h"
#include "game/pools/PrefabCache.h"

namespace Game {

template <typename Self>
class PoolManager : public Singleton<Self> {
public:
    // The pool's scene object is a child of the manager's, so both go together.
    RHVUtility::Pool* GetPool() const { return pool_.Get(); }
    PrefabCache& Prefabs() { return prefabs_; }

    // Returns an instance to the pool; it is reset there (IPoolObject) and parked.
    void DeSpawn(Engine::Node* object) {
        if (RHVUtility::Pool* pool = pool_.Get()) pool->Despawn(object);
    }

protected:
    explicit PoolManager(std::string poolName) : poolName_(std::move(poolName)) {}

    void OnCreated() override {
        Singleton<Self>::OnCreated();
        Engine::Node* holder = Engine::Node::Create(poolName_, this->GetNode());
        pool_ = holder->AddComponent<RHVUtility::Pool>();
        pool_->_sendPoolMsg = true;
    }

    // An active instance at the world position; under `parent` (scale 1, no rotation) when given.
    Engine::Node* Spawn(const std::shared_ptr<const Engine::Template>& prefab,
                        Engine::Vector3 position, Engine::Node* parent) {
        Engine::Node* object = pool_->Spawn(prefab, position);
        if (parent) {
            object->SetParent(parent, true);
            object->SetWorldPosition(position);
            object->SetLocalScale(Engine::Vector3::One());
            object->SetLocalEulerAngles({});
        }
        return object;
    }

private:
    std::string poolName_;
    Engine::Ref<RHVUtility::Pool> pool_;
    PrefabCache prefabs_;
};

}  // namespace Game
