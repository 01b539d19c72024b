/*
 * Draws one quad from either a borrowed texture or held pixels; setting one source drops the
 * other, so PopulateMesh has a single one to choose.
 */
#include "engine/ui/RawImage.h"

namespace Engine {

void RawImage::SetTexture(TextureId texture, TextureSize size) {
    pixels_.reset();
    texture_ = texture;
    textureSize_ = size;
}

void RawImage::SetPixels(Image pixels) {
    // The size is read first, because the picture is moved away below.
    textureSize_ = {pixels.Width(), pixels.Height()};
    texture_ = NO_TEXTURE;
    pixels_ = std::make_shared<const Image>(std::move(pixels));
    // The new number goes with the pixels to the upload call, marking them as a different picture.
    ++version_;
}

void RawImage::Clear() { SetTexture(NO_TEXTURE, {}); }

TextureSize RawImage::TexturePixelSize() const { return textureSize_; }

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || textureSize_.width <= 0) return;
    // Both anchors are brought to one point so that the size delta alone sets the size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(
        {static_cast<float>(textureSize_.width), static_cast<float>(textureSize_.height)});
}

void RawImage::PopulateMesh(UiMesh& mesh, MeshContext& context) {
    TextureId texture = texture_;
    if (pixels_) {
        // Without a renderer there is nothing to make a texture with, and nothing to draw on.
        if (!context.uploads || pixels_->Empty()) return;
        texture = context.uploads->For(*this, *pixels_, version_);
    }
    mesh.AddQuad(texture, GetRectTransform()->GetRect(), uvRect_, VertexColor());
}

}  // namespace Engine
