/*
 * Answers each text request from a frame-based cache keyed by the string and its complete style,
 * rasterising and uploading only on a miss. Evicted entries hand their texture back to the
 * renderer through the callback set up in the constructor.
 */
#include "engine/render/TextTextureCache.h"

#include <bit>
#include <functional>

namespace Engine {

// The mixing depends on order, and floats go in by bit pattern, so a wrapWidth of 0.25 and one of
// 0.5 are not both cut to 0.
std::size_t TextTextureCache::KeyHash::operator()(const Key& key) const {
    const TextStyle& s = key.style;
    std::size_t h = std::hash<std::string>{}(key.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(s.size));
    mix(std::bit_cast<std::uint32_t>(s.color));
    mix(static_cast<std::size_t>(s.align));
    mix(std::bit_cast<std::uint32_t>(s.wrapWidth));
    mix(s.markup ? 1 : 0);
    mix(std::bit_cast<std::uint32_t>(s.lineSpacing));
    return h;
}

TextTextureCache::TextTextureCache(Renderer& renderer, TextRenderer& text, std::size_t capacity,
                                   std::size_t unseenFrames)
    : renderer_(renderer), text_(text), entries_(capacity, unseenFrames, [this](Entry& entry) {
          if (entry.texture) renderer_.DestroyTexture(entry.texture);
      }) {}

void TextTextureCache::BeginFrame() { entries_.BeginFrame(); }

const TextTextureCache::Entry& TextTextureCache::Get(std::string_view utf8,
                                                     const TextStyle& style) {
    Key key{std::string(utf8), style};
    if (Entry* found = entries_.Find(key)) {
        ++hits_;
        return *found;
    }
    // Room is made before the upload. If rasterising throws, the miss is counted but nothing is
    // inserted, so the next request tries again.
    ++misses_;
    entries_.MakeRoom();
    RasterisedText text = text_.Rasterise(utf8, style);
    return entries_.Insert(
        key, {text.image.Empty() ? NO_TEXTURE : renderer_.CreateTexture(text.image), text.metrics});
}

}  // namespace Engine
