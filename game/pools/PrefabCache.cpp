/*
 * Serves templates from a map and goes to the resources only for a name it does not hold yet.
 */
#include "game/pools/PrefabCache.h"

#include <stdexcept>

#include "engine/resources/TemplateAsset.h"
#include "net/resources/UResources.h"

namespace Game {

std::shared_ptr<const Engine::Template> PrefabCache::Get(std::string_view name) {
    if (auto cached = prefabs_.find(name); cached != prefabs_.end()) return cached->second;
    std::shared_ptr<const Engine::Template> prefab =
        KPlugin::Update::UResources::Load<Engine::Template>(name);
    // Raised before the name is stored, so a failed load is tried again on the next call.
    if (!prefab) throw std::runtime_error("there is no template \"" + std::string(name) + "\"");
    prefabs_.emplace(std::string(name), prefab);
    return prefab;
}

}  // namespace Game
