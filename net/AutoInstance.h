#pragma once
// The managers reached through a static accessor make themselves on first use: a persistent
// object of their own name carrying them, one per world (the handle reads empty once the world
// that held it is gone, so the next world makes a new one).
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace KPlugin {

template <typename Manager>
Manager& AutoInstance(Engine::Ref<Manager>& instance, std::string_view objectName) {
    if (!instance) {
        Engine::Node* node = Engine::Node::Create(std::string(objectName));
        Engine::World::Current().MakePersistent(node);
        instance = node->AddComponent<Manager>();
    }
    return *instance;
}

}  // namespace KPlugin
