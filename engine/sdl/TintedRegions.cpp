/*
 * Keeps tinted copies of texture regions, so that a region and tint are multiplied on the
 * processor once and then found by key. BeginFrame advances a counter that Get stamps on the
 * entries it returns. Eviction spares entries stamped with the current frame, so the cache may
 * exceed its capacity until the next BeginFrame.
 */
#include "engine/sdl/TintedRegions.h"

#include <bit>
#include <vector>

#include "engine/sdl/SdlSupport.h"

namespace Engine {

std::size_t TintedRegions::KeyHash::operator()(const Key& key) const {
    std::size_t h = key.source;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    for (int v : {key.x, key.y, key.w, key.h}) mix(static_cast<std::size_t>(v));
    // The cast compiles only while Color32 is exactly four bytes.
    mix(std::bit_cast<std::uint32_t>(key.tint));
    return h;
}

TintedRegions::TintedRegions(SDL_Renderer* renderer, std::size_t capacity)
    : renderer_(renderer), capacity_(capacity) {}

// Has to run before the renderer is destroyed, since SDL frees a renderer's textures with it.
TintedRegions::~TintedRegions() {
    entries_.ForEach([](const Key&, Entry& entry) { SDL_DestroyTexture(entry.texture); });
}

// `region` must lie inside the source, as nothing is clipped here. A hit ignores `pixels`, so
// changed pixels show only after Forget(source).
SDL_Texture* TintedRegions::Get(std::uint32_t source, std::span<const std::uint8_t> pixels, int pitch,
                                const SDL_Rect& region, Color32 tint) {
    Key key{source, region.x, region.y, region.w, region.h, tint};
    if (Entry* found = entries_.Find(key)) {
        found->lastFrame = frame_;
        return found->texture;
    }
    // ARGB8888 is B, G, R, A in memory on the little-endian machines the game runs on. The products
    // round down, as SDL's own colour and alpha modulation does.
    int rowBytes = region.w * 4;
    scratch_.resize(static_cast<std::size_t>(rowBytes) * region.h);
    for (int y = 0; y < region.h; ++y) {
        const std::uint8_t* from = pixels.data() + static_cast<std::size_t>(region.y + y) * pitch + region.x * 4;
        std::uint8_t* to = scratch_.data() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < rowBytes; x += 4) {
            // For example, 200 tinted by 128 is 25600 / 255 = 100.
            to[x] = static_cast<std::uint8_t>(from[x] * tint.b / 255);
            to[x + 1] = static_cast<std::uint8_t>(from[x + 1] * tint.g / 255);
            to[x + 2] = static_cast<std::uint8_t>(from[x + 2] * tint.r / 255);
            to[x + 3] = static_cast<std::uint8_t>(from[x + 3] * tint.a / 255);
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, region.w, region.h);
    if (!texture) ThrowSdlError("cannot create a tinted copy");
    if (SDL_UpdateTexture(texture, nullptr, scratch_.data(), rowBytes) != 0) {
        // Not yet in the cache, so nothing else would free it.
        SDL_DestroyTexture(texture);
        ThrowSdlError("cannot upload a tinted copy");
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entries_.Insert(key, {texture, frame_});
    EvictOverCapacity();
    return texture;
}

void TintedRegions::BeginFrame() {
    // Counting first makes the previous frame's entries evictable.
    ++frame_;
    EvictOverCapacity();
}

// Destroys matching copies even if they were returned during this frame.
void TintedRegions::Forget(std::uint32_t source) {
    entries_.RemoveIf([source](const Key& key, Entry& entry) {
        if (key.source != source) return false;
        SDL_DestroyTexture(entry.texture);
        return true;
    });
}

void TintedRegions::EvictOverCapacity() {
    while (entries_.Size() > capacity_ && entries_.Oldest().second.lastFrame < frame_) {
        SDL_DestroyTexture(entries_.Oldest().second.texture);
        entries_.RemoveOldest();
    }
}

}  // namespace Engine
