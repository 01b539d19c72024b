/*
 * Derives the scale from the fixed axis, then centres the design on the other one.
 */
#include "debug/console/DesignFit.h"

namespace Debug {

DesignFit FitDesign(ScreenFixMode mode, Engine::Point design, float screenWidth,
                    float screenHeight) {
    DesignFit fit;
    if (mode == ScreenFixMode::FixedHeight) {
        fit.scale = screenHeight / design.y;
        // For an 800 x 600 design on a 1600 x 600 screen, scale is 1 and x is -400.
        fit.OriginPos = {-(screenWidth / fit.scale - design.x) / 2, 0};
    } else {
        fit.scale = screenWidth / design.x;
        fit.OriginPos = {0, -(screenHeight / fit.scale - design.y) / 2};
    }
    fit.VisibleSize = {screenWidth / fit.scale, screenHeight / fit.scale};
    fit.CenterPos = fit.OriginPos + fit.VisibleSize * 0.5f;
    return fit;
}

}  // namespace Debug
