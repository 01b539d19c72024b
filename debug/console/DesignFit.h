#pragma once
// How the debug console lays a fixed design resolution onto the screen: one dimension of the
// design fills the screen exactly and the other grows or shrinks with the screen's shape, the
// design area centred in it. Plain arithmetic, kept apart from drawing so it tests alone.
#include "engine/render/Geometry.h"

namespace Debug {

enum class ScreenFixMode : int { FixedWidth = 0, FixedHeight = 1 };

struct DesignFit {
    // Screen pixels per design unit.
    float scale = 1;
    // The visible area in design units: its top-left corner, size and centre. The corner lies left
    // of (or above) the design area's own when the screen is wider (or taller) than the design.
    Engine::Point OriginPos;
    Engine::Point VisibleSize;
    Engine::Point CenterPos;

    // A design point on the screen, and back.
    Engine::Point ToScreen(Engine::Point design) const { return (design - OriginPos) * scale; }
    Engine::Point ToDesign(Engine::Point screen) const {
        return {screen.x / scale + OriginPos.x, screen.y / scale + OriginPos.y};
    }
};

// `design` and the screen size must be above 0 in both dimensions.
DesignFit FitDesign(ScreenFixMode mode, Engine::Point design, float screenWidth,
                    float screenHeight);

}  // namespace Debug
