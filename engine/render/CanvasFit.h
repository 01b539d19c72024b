#pragma once
// Where the canvas sits in a window (or any output) of another shape: scaled uniformly until it
// fits, centred, with bars along the spare side. The renderer maps canvas pixels out with it, the
// input backend maps pointer positions back in with the same numbers, so a tap lands where the
// player saw the button.
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace Engine {

struct CanvasFit {
    float scale = 1;
    Point offset;  // of the canvas's top-left corner in the output

    static CanvasFit Compute(TextureSize canvas, float outputWidth, float outputHeight);

    Point ToOutput(Point canvasPoint) const { return canvasPoint * scale + offset; }
    Point ToCanvas(Point outputPoint) const { return (outputPoint - offset) * (1 / scale); }
    FloatRect ToOutputRect(const FloatRect& r) const {
        Point p = ToOutput({r.x, r.y});
        return {p.x, p.y, r.width * scale, r.height * scale};
    }
};

}  // namespace Engine
