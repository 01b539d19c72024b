#pragma once
// Textures are named by small ids that the renderer hands out; the id 0 means "no texture".
#include <cstdint>

namespace Engine {

struct TextureId {
    std::uint32_t value = 0;

    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const TextureId&) const = default;
};

inline constexpr TextureId NO_TEXTURE{};

struct TextureSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const TextureSize&) const = default;
};

}  // namespace Engine
