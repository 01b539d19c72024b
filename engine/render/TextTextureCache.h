#pragma once
// Rasterised strings kept as textures, so a label that shows the same text every frame costs a
// hash lookup instead of a rasterisation and an upload. Entries go (and their textures are
// destroyed) as a FrameCache lets them go: beyond the capacity, or when a new text takes the place
// of one unseen for a while (a clock's earlier second); never one used in the current frame, so a
// texture handed out this frame stays valid until the next BeginFrame.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

namespace Engine {

class TextTextureCache {
public:
    struct Entry {
        TextureId texture;  // NO_TEXTURE for text without pixels (empty, or only spaces)
        TextMetrics metrics;
    };

    TextTextureCache(Renderer& renderer, TextRenderer& text, std::size_t capacity = 256,
                     std::size_t unseenFrames = DEFAULT_UNSEEN_FRAMES);
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // Starts a frame: entries from earlier frames become candidates for eviction.
    void BeginFrame();
    const Entry& Get(std::string_view utf8, const TextStyle& style);

    std::size_t Size() const { return entries_.Size(); }
    std::size_t Hits() const { return hits_; }
    std::size_t Misses() const { return misses_; }

private:
    struct Key {
        std::string text;
        TextStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Renderer& renderer_;
    TextRenderer& text_;
    FrameCache<Key, Entry, KeyHash> entries_;
    std::size_t hits_ = 0;
    std::size_t misses_ = 0;
};

}  // namespace Engine
