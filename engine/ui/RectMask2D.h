#pragma once
// Clips everything below its node to the node's rectangle (the axis-aligned bounds of it on the
// canvas): nothing is drawn outside, and nothing outside can be hit. Masks inside masks clip to
// their overlap. Scroll views put one on their viewport.
#include "engine/core/Behaviour.h"
#include "engine/render/Geometry.h"
#include "engine/ui/UiPart.h"

namespace Engine {

class RectMask2D final : public Behaviour, public UiPart {
public:
    RectMask2D() : UiPart(this) {}
    UiPartKind PartKind() const override { return UiPartKind::Mask; }

    // The clip rectangle in canvas pixels (this mask's alone, not intersected with masks above);
    // empty when the node is not on a canvas.
    FloatRect CanvasRect() const;
};

}  // namespace Engine
