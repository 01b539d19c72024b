/*
 * Takes the smaller of the two axis ratios as the scale and halves the spare length: 540x960 in
 * 1080x1080 gives 1.125 and offset (236.25, 0).
 */
#include "engine/render/CanvasFit.h"

#include <algorithm>

namespace Engine {

CanvasFit CanvasFit::Compute(TextureSize canvas, float outputWidth, float outputHeight) {
    // The default fit has scale 1, so ToCanvas still has a non-zero scale to divide by.
    if (canvas.width <= 0 || canvas.height <= 0 || outputWidth <= 0 || outputHeight <= 0) return {};
    float scale = std::min(outputWidth / canvas.width, outputHeight / canvas.height);
    return {scale,
            {(outputWidth - canvas.width * scale) / 2, (outputHeight - canvas.height * scale) / 2}};
}

}  // namespace Engine
