#include "engine/sdl/RegionCopies.h"

#include <bit>

#include "engine/sdl/SdlSupport.h"

namespace Engine {

std::size_t RegionCopies::KeyHash::operator()(const Key& key) const {
    std::size_t h = key.source;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    for (int v : {key.x, key.y, key.w, key.h, key.width, key.height})
        mix(static_cast<std::size_t>(v));
    mix(std::bit_cast<std::uint32_t>(key.tint));
    return h;
}

RegionCopies::RegionCopies(SDL_Renderer* renderer, std::size_t capacity)
    : renderer_(renderer), capacity_(capacity) {}

SDL_Texture* RegionCopies::Get(std::uint32_t source, std::span<const std::uint8_t> pixels,
                               int pitch, const SDL_Rect& region, int width, int height,
                               Color32 tint) {
    Key key{source, region.x, region.y, region.w, region.h, width, height, tint};
    if (Entry* found = entries_.Find(key)) {
        found->lastFrame = frame_;
        return found->texture.get();
    }
    // The same linear stretch SDL applies when it scales a copy itself.
    const SurfaceHandle whole(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.data()), pitch / 4,
        static_cast<int>(pixels.size()) / pitch, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    const SurfaceHandle sized(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!whole || !sized || SDL_SoftStretchLinear(whole.get(), &region, sized.get(), nullptr) != 0)
        ThrowSdlError("cannot scale a region copy");
    // ARGB8888 is B, G, R, A in memory on the little-endian machines the game runs on. The products
    // round down, as SDL's own colour and alpha modulation does.
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row =
            static_cast<std::uint8_t*>(sized->pixels) + static_cast<std::size_t>(y) * sized->pitch;
        for (int x = 0; x < width * 4; x += 4) {
            row[x] = static_cast<std::uint8_t>(row[x] * tint.b / 255);
            row[x + 1] = static_cast<std::uint8_t>(row[x + 1] * tint.g / 255);
            row[x + 2] = static_cast<std::uint8_t>(row[x + 2] * tint.r / 255);
            row[x + 3] = static_cast<std::uint8_t>(row[x + 3] * tint.a / 255);
        }
    }
    TextureHandle texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, sized->pixels, sized->pitch) != 0)
        ThrowSdlError("cannot upload a region copy");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_Texture* copy = texture.get();
    entries_.Insert(key, {std::move(texture), frame_});
    EvictOverCapacity();
    return copy;
}

void RegionCopies::BeginFrame() {
    ++frame_;
    EvictOverCapacity();
}

void RegionCopies::Forget(std::uint32_t source) {
    entries_.RemoveIf([source](const Key& key, const Entry&) { return key.source == source; });
}

void RegionCopies::EvictOverCapacity() {
    while (entries_.Size() > capacity_ && entries_.Oldest().second.lastFrame < frame_)
        entries_.RemoveOldest();
}

}  // namespace Engine
