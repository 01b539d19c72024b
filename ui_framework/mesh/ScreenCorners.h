#pragma once
// The screen's rectangle seen from a node: its four corners in the node's own units, how wide and
// tall the screen is there, and how a rectangle of screen pixels lands there. The screen masks
// (QuadMask, DarkHole) frame the whole screen with these and cut their hole with them.
#include <array>
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace UI {

// Left-bottom, left-top, right-top, right-bottom.
using ScreenCorners = std::array<Engine::Vector2, 4>;

// The screen's corners in `relativeTo`'s own units, flattened; none when no canvas holds it or
// its transform is flattened, so that no point maps back.
std::optional<ScreenCorners> GetWorldCorners(const Engine::Node& relativeTo);

struct ScreenSpan {
    Engine::Vector2 cornerScreen;  // the screen's width and height in local units
    float screenRate = 0;  // screen pixels to one local unit; 0 when the screen has no width
};

ScreenSpan SpanOf(const ScreenCorners& corners);

// A screen rectangle (pixels from the bottom-left corner, y up, as ScreenPos measures) as the
// hole in local units, for a mask centred on the screen; none while the span has no rate.
std::optional<Engine::Rect> HoleFor(const ScreenSpan& span, const Engine::Rect& screenRect);

// The screen rectangle of size `wh` pixels centred on the node's origin; none off any canvas.
std::optional<Engine::Rect> ScreenRectAround(const Engine::Node& target, Engine::Vector2 wh);

}  // namespace UI
