#pragma once
// Copies of texture regions at the size they are drawn and with their tint applied, for the
// software renderer. Its blitter modulates colour and alpha per pixel several times slower than
// it blends a texture whose pixels already carry the tint, and it stretches (through a temporary
// surface, when blending) on every draw; so a scaled or tinted sprite is stretched and tinted once
// into a texture of its own and then copied 1:1. The copies go as a FrameCache lets them go:
// beyond the capacity, or when a new copy takes the place of one unseen for a while (a shrinking
// bar's earlier width); never one used in the current frame.
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/Color32.h"
#include "engine/render/FrameCache.h"
#include "engine/sdl/SdlHandles.h"

namespace Engine {

class RegionCopies {
public:
    explicit RegionCopies(SDL_Renderer* renderer, std::size_t capacity = 512,
                          std::size_t unseenFrames = DEFAULT_UNSEEN_FRAMES);

    // A region of one colour needs no copy: it is drawn as a rectangle of that colour.
    struct Copy {
        SDL_Texture* texture = nullptr;       // the copy, or null for a region of one colour
        std::optional<std::uint32_t> colour;  // that colour, tinted (ARGB8888)
    };

    // `region` of the texture `source` (its pixels ARGB8888, `pitch` bytes a row) stretched to
    // `width` x `height` and multiplied by `tint`; valid until the next BeginFrame.
    Copy Get(std::uint32_t source, std::span<const std::uint8_t> pixels, int pitch,
             const SDL_Rect& region, int width, int height, Color32 tint);
    void BeginFrame();
    // Drops the copies of a texture whose pixels changed or that is gone.
    void Forget(std::uint32_t source);

private:
    struct Key {
        std::uint32_t source;
        int x, y, w, h;
        int width, height;
        Color32 tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        TextureHandle texture;
        std::optional<std::uint32_t> colour;
    };

    SDL_Renderer* renderer_;
    FrameCache<Key, Entry, KeyHash> entries_;
};

}  // namespace Engine
