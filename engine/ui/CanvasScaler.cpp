#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(TextureSize surface) const {
    float scale = scaleFactor_;
    if (mode_ == ScaleMode::ScaleWithScreenSize) {
        if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
        const float logWidth = std::log2(surface.width / referenceResolution_.x);
        const float logHeight = std::log2(surface.height / referenceResolution_.y);
        const float match = std::clamp(match_, 0.0f, 1.0f);
        scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    return scale > 0 && std::isfinite(scale) ? scale : 1;
}

}  // namespace Engine
