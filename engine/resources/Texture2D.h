#pragma once
// Pictures: a texture is a PNG handed to the renderer ("Style_WallPaper/Style3_WallPaper"); a
// sprite is a region of a texture with nine-slice borders and a pivot, either a whole PNG or one
// entry of an atlas. Without a renderer (headless runs) a texture has no id, only its size, so
// widgets still get their native size.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/PackedPicture.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceLoader.h"

namespace Engine {

// Textures are not given back to the renderer when dropped: the renderer owns its textures and
// must outlive the resources made with it.
struct Texture2D {
    TextureId id;  // NO_TEXTURE without a renderer
    TextureSize size;
    // The PNG files its pixels came from, top to bottom: one for a plain picture, several for an
    // atlas page stored in stripes. What reads the pixels again (the grey look) reads these.
    std::vector<std::filesystem::path> stripes;
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture2D> texture;
    SpriteFrame frame;        // what the draw helpers take
    Point pivot{0.5f, 0.5f};  // fractions of the size from the top-left corner, y downwards

    float Width() const { return frame.pixelWidth; }
    float Height() const { return frame.pixelHeight; }
};

// A packaged picture is a packed picture (PackedPicture) built from its PNG, which decodes several
// times faster; a PNG of the same name is read where there is no packed one.
template <>
struct ResourceLoader<Texture2D> {
    static constexpr std::string_view Folder = "";
    static constexpr std::array<std::string_view, 2> Extensions{PackedPicture::EXTENSION, ".png"};
    static std::shared_ptr<const Texture2D> Read(const std::filesystem::path& file,
                                                 const LoadContext& context);
    // An atlas page from PNG stripes of one width, top to bottom, or one packed picture. Only its
    // size is read now: it is decoded when a sprite on it is first drawn
    // (Renderer::LoadTextureWhenDrawn), as most pages hold what only a few screens show.
    static std::shared_ptr<const Texture2D> ReadPage(std::vector<std::filesystem::path> stripes,
                                                     const LoadContext& context);
};

// A whole PNG as one sprite: no borders, centred pivot, named after the file. It shares the
// texture of that file, so a picture shown both ways is decoded once.
template <>
struct ResourceLoader<Sprite> {
    using Source = Texture2D;
    static constexpr std::string_view Folder = ResourceLoader<Texture2D>::Folder;
    static constexpr std::array<std::string_view, 2> Extensions =
        ResourceLoader<Texture2D>::Extensions;
    static std::shared_ptr<const Sprite> Read(const std::filesystem::path& file,
                                              const LoadContext& context);
    static std::shared_ptr<const Sprite> From(std::shared_ptr<const Texture2D> texture);
};

// The sprite covering `rect` (pixels, top-left origin) of the texture.
Sprite MakeSprite(std::string name, std::shared_ptr<const Texture2D> texture, const FloatRect& rect,
                  const Borders& border, Point pivot);

}  // namespace Engine
