#pragma once
// The surface the canvases are laid out on and drawn to, in canvas pixels: the renderer's canvas
// (540 x 960 unless the renderer was made with another size). Pointer events arrive in the same
// pixels. The UI renderer sets it from its renderer; tests may set it directly.
#include "engine/render/Texture.h"

namespace Engine {

class CanvasSurface {
public:
    static constexpr TextureSize DEFAULT{540, 960};

    static TextureSize Size();
    // Throws std::invalid_argument unless both sides are above 0.
    static void SetSize(TextureSize size);
    static void Reset() { SetSize(DEFAULT); }
};

}  // namespace Engine
