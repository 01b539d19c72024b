/*
 * Fills a map from name to sprite once, at construction, and answers lookups from it; the loader
 * reads the packed sheet and wraps it.
 */
#include "engine/ui/Atlas.h"

#include "engine/core/Log.h"

namespace Engine {

Atlas::Atlas(std::vector<std::shared_ptr<const Sprite>> sprites, std::vector<std::string> names,
             std::shared_ptr<const Engine::SpriteAtlas> packed)
    : Sprites(std::move(sprites)), SpriteNames(std::move(names)), SpriteAtlas(std::move(packed)) {
    for (std::size_t i = 0; i < Sprites.size(); ++i) {
        // Sprites beyond the end of the names share one empty key, so at most the first non-null
        // one of them is indexed.
        const std::string name = i < SpriteNames.size() ? SpriteNames[i] : std::string();
        if (!Sprites[i]) {
            Log::Error("null sprite for " + name);
            continue;
        }
        Dics.emplace(name, Sprites[i]);  // keeps the first of a name
    }
}

// Reads through the pointer to fill both lists, so it must not be null.
Atlas::Atlas(std::shared_ptr<const Engine::SpriteAtlas> packed)
    : Atlas(packed->sprites, packed->names, packed) {}

std::shared_ptr<const Sprite> Atlas::GetSprite(std::string_view spriteName) const {
    // The map's transparent comparator takes the view as it is, without building a string.
    if (auto found = Dics.find(spriteName); found != Dics.end()) return found->second;
    return nullptr;
}

std::shared_ptr<const Atlas> ResourceLoader<Atlas>::Read(const std::filesystem::path& index,
                                                         const LoadContext& context) {
    return std::make_shared<const Atlas>(ResourceLoader<SpriteAtlas>::Read(index, context));
}

}  // namespace Engine
