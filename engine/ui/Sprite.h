#pragma once
// A sprite: a named rectangle of a texture (a whole texture, or one entry of an atlas page) with
// nine-slice borders and a pivot. Sprites are shared, immutable values; whoever made the texture
// owns it. A page may come with a grey copy of itself for the grey look of disabled controls.
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/Texture.h"

namespace Engine {

class Sprite {
public:
    // `rect` is in texture pixels with its origin at the texture's top-left; `border` in pixels;
    // `pivot` in fractions of the rect (0.5, 0.5 is the centre).
    Sprite(std::string name, TextureId texture, TextureSize textureSize, FloatRect rect, Borders border = {},
           Vector2 pivot = {0.5f, 0.5f}, TextureId greyTexture = {});
    // The whole texture as one sprite.
    static std::shared_ptr<const Sprite> FromTexture(std::string name, TextureId texture, TextureSize size,
                                                     TextureId greyTexture = {});

    const std::string& Name() const { return name_; }
    TextureId Texture() const { return texture_; }
    TextureId GreyTexture() const { return greyTexture_; }
    TextureSize TexturePixelSize() const { return textureSize_; }
    const FloatRect& PixelRect() const { return rect_; }
    const Borders& Border() const { return border_; }
    Vector2 Pivot() const { return pivot_; }
    // The native size: the rect's size in pixels, one canvas unit per pixel.
    Vector2 Size() const { return {rect_.width, rect_.height}; }
    bool HasBorder() const;

    // What the render layer draws; from the grey copy when asked and there is one.
    SpriteFrame Frame(bool grey = false) const;

private:
    std::string name_;
    TextureId texture_;
    TextureSize textureSize_;
    FloatRect rect_;
    Borders border_;
    Vector2 pivot_;
    TextureId greyTexture_;
};

}  // namespace Engine
