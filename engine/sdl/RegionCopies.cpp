#include "engine/sdl/RegionCopies.h"

#include <bit>
#include <cstring>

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

RegionCopies::RegionCopies(SDL_Renderer* renderer, std::size_t capacity, std::size_t unseenFrames)
    : renderer_(renderer), entries_(capacity, unseenFrames) {}

namespace {

// ARGB8888 is B, G, R, A in memory on the little-endian machines the game runs on. The products
// round down, as SDL's own colour and alpha modulation does.
void Tint(std::uint8_t* pixel, Color32 tint) {
    pixel[0] = static_cast<std::uint8_t>(pixel[0] * tint.b / 255);
    pixel[1] = static_cast<std::uint8_t>(pixel[1] * tint.g / 255);
    pixel[2] = static_cast<std::uint8_t>(pixel[2] * tint.r / 255);
    pixel[3] = static_cast<std::uint8_t>(pixel[3] * tint.a / 255);
}

// The region's one colour, if every pixel has it (a panel's plain middle, a dimming overlay).
std::optional<std::uint32_t> OneColour(std::span<const std::uint8_t> pixels, int pitch,
                                       const SDL_Rect& region) {
    std::uint32_t first;
    const std::uint8_t* corner =
        pixels.data() + static_cast<std::size_t>(region.y) * pitch + region.x * 4;
    std::memcpy(&first, corner, 4);
    for (int y = 0; y < region.h; ++y) {
        const std::uint8_t* row = corner + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < region.w; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row + x * 4, 4);
            if (pixel != first) return std::nullopt;
        }
    }
    return first;
}

}  // namespace

RegionCopies::Copy RegionCopies::Get(std::uint32_t source, std::span<const std::uint8_t> pixels,
                                     int pitch, const SDL_Rect& region, int width, int height,
                                     Color32 tint) {
    Key key{source, region.x, region.y, region.w, region.h, width, height, tint};
    if (Entry* found = entries_.Find(key)) return {found->texture.get(), found->colour};
    entries_.MakeRoom();
    // Stretching one colour gives that colour, so no copy is made.
    if (std::optional<std::uint32_t> colour = OneColour(pixels, pitch, region)) {
        Tint(reinterpret_cast<std::uint8_t*>(&*colour), tint);
        entries_.Insert(key, {nullptr, colour});
        return {nullptr, colour};
    }
    // The same linear stretch SDL applies when it scales a copy itself.
    const SurfaceHandle whole(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.data()), pitch / 4,
        static_cast<int>(pixels.size()) / pitch, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    const SurfaceHandle sized(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!whole || !sized || SDL_SoftStretchLinear(whole.get(), &region, sized.get(), nullptr) != 0)
        ThrowSdlError("cannot scale a region copy");
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row =
            static_cast<std::uint8_t*>(sized->pixels) + static_cast<std::size_t>(y) * sized->pitch;
        for (int x = 0; x < width * 4; x += 4) Tint(row + x, tint);
    }
    // Streaming, so the renderer can reach the pixels to blend them itself.
    TextureHandle texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, sized->pixels, sized->pitch) != 0)
        ThrowSdlError("cannot upload a region copy");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_Texture* copy = texture.get();
    entries_.Insert(key, {std::move(texture), std::nullopt});
    return {copy, std::nullopt};
}

void RegionCopies::BeginFrame() { entries_.BeginFrame(); }

void RegionCopies::Forget(std::uint32_t source) {
    entries_.RemoveIf([source](const Key& key, const Entry&) { return key.source == source; });
}

}  // namespace Engine
