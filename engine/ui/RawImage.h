#pragma once
// A UI picture straight from a texture rather than a sprite: a texture made elsewhere (and owned
// there), or a picture given as pixels (a QR code, a downloaded advert), which the UI renderer
// turns into a texture of its own and refreshes when the picture changes.
#include <cstdint>
#include <memory>

#include "engine/render/Image.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
public:
    void SetTexture(TextureId texture, TextureSize size);
    void SetPixels(Image pixels);
    // No texture and no picture: the rect is drawn in the plain colour.
    void Clear();
    TextureSize TexturePixelSize() const;

    // The part of the texture shown, in texture coordinates (0..1, v = 0 at the top row).
    const FloatRect& UvRect() const { return uvRect_; }
    void SetUvRect(const FloatRect& uv) { uvRect_ = uv; }

    // The rect takes the texture's size in pixels.
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, MeshContext& context) override;

private:
    TextureId texture_;
    TextureSize textureSize_;
    std::shared_ptr<const Image> pixels_;
    std::uint64_t version_ = 0;
    FloatRect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
