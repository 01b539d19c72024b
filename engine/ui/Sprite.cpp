/*
 * Holds a texture rectangle in pixels and converts it on request into the frame that is drawn,
 * with fractional texture coordinates.
 */
#include "engine/ui/Sprite.h"

namespace Engine {

Sprite::Sprite(std::string name, TextureId texture, TextureSize textureSize, FloatRect rect, Borders border,
               Vector2 pivot, TextureId greyTexture)
    : name_(std::move(name)),
      texture_(texture),
      textureSize_(textureSize),
      rect_(rect),
      border_(border),
      pivot_(pivot),
      greyTexture_(greyTexture) {}

std::shared_ptr<const Sprite> Sprite::FromTexture(std::string name, TextureId texture, TextureSize size,
                                                  TextureId greyTexture) {
    const FloatRect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    return std::make_shared<const Sprite>(std::move(name), texture, size, whole, Borders{}, Vector2{0.5f, 0.5f},
                                          greyTexture);
}

bool Sprite::HasBorder() const {
    return border_.left > 0 || border_.top > 0 || border_.right > 0 || border_.bottom > 0;
}

SpriteFrame Sprite::Frame(bool grey) const {
    SpriteFrame frame;
    // A sprite without a grey copy falls back to its normal texture.
    frame.texture = grey && greyTexture_ ? greyTexture_ : texture_;
    // An unknown texture size would divide by zero, so uv is then left as SpriteFrame initialises
    // it.
    if (textureSize_.width > 0 && textureSize_.height > 0) {
        const float w = static_cast<float>(textureSize_.width);
        const float h = static_cast<float>(textureSize_.height);
        // A 64 by 32 entry at (128, 0) on a 256 by 256 page gives {0.5, 0, 0.25, 0.125}.
        frame.uv = {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
    }
    frame.pixelWidth = rect_.width;
    frame.pixelHeight = rect_.height;
    frame.border = border_;
    return frame;
}

}  // namespace Engine
