/*
 * Hands the result of one load to the waiting callbacks, each in a SafeCall of its own.
 */
#include "net/resources/LoadQueue.h"

#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"

namespace KPlugin::Update {

void ErasedAsset::LogTypeMismatch(std::string_view path) {
    Engine::Log::Error("[ResManager] \"" + std::string(path) + "\" was loaded as another type");
}

void LoadQueue::Answer(const ErasedAsset& asset) const {
    // The list is not emptied here, and a callback must not add to this same queue, as growing the
    // vector would invalidate the walk.
    for (const auto& callback : callbacks_) {
        Engine::SafeCall([&] { callback(asset); },
                         [] { return std::string("[ResManager] a load callback"); });
    }
}

void SceneQueue::Answer(bool loadable) const {
    for (const auto& callback : callbacks_) {
        Engine::SafeCall([&] { callback(loadable); },
                         [] { return std::string("[ResManager] a scene callback"); });
    }
}

}  // namespace KPlugin::Update
