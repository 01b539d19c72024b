/*
 * Turns the surface size and the settings into one factor, falling back to 1 where the result
 * could not serve as a divisor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(TextureSize surface) const {
    float scale = scaleFactor_;
    if (mode_ == ScaleMode::ScaleWithScreenSize) {
        if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
        const float byWidth = surface.width / referenceResolution_.x;
        const float byHeight = surface.height / referenceResolution_.y;
        if (matchMode_ == ScreenMatchMode::Expand) {
            scale = std::min(byWidth, byHeight);
        } else {
            const float logWidth = std::log2(byWidth);
            const float logHeight = std::log2(byHeight);
            const float match = std::clamp(match_, 0.0f, 1.0f);
            // A 1080 x 960 surface against 1080 x 1920 has logs 0 and -1, so a match of 0.5 gives
            // 2 to the power -0.5, about 0.71.
            scale = std::exp2(logWidth + (logHeight - logWidth) * match);
        }
    }
    return scale > 0 && std::isfinite(scale) ? scale : 1;
}

}  // namespace Engine
