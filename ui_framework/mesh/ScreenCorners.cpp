/*
 * Converts between screen pixels and a node's own units. GetWorldCorners maps the screen's corners
 * into the node, SpanOf reduces them to a width, a height and a pixel rate, and HoleFor places a
 * pixel rectangle with that span; ScreenRectAround makes such a rectangle from a node.
 */
#include "ui_framework/mesh/ScreenCorners.h"

#include "engine/application/Screen.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/CanvasSurface.h"
#include "foundation/engine/scene/TransformExtensionMethods.h"

namespace UI {

std::optional<ScreenCorners> GetWorldCorners(const Engine::Node& relativeTo) {
    // The canvas surface covers the whole screen; its pixels run down from the top-left.
    const Engine::TextureSize surface = Engine::CanvasSurface::Size();
    const auto w = static_cast<float>(surface.width), h = static_cast<float>(surface.height);
    // The order must match ScreenCorners, since SpanOf and the masks pick corners by index.
    const std::array<Engine::Point, 4> pixels{Engine::Point{0, h}, Engine::Point{0, 0},
                                              Engine::Point{w, 0}, Engine::Point{w, h}};
    ScreenCorners corners;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::optional<Engine::Vector2> local = Engine::PixelToLocal(relativeTo, pixels[i]);
        if (!local) return std::nullopt;
        corners[i] = *local;
    }
    return corners;
}

ScreenSpan SpanOf(const ScreenCorners& corners) {
    ScreenSpan span;
    // Edge lengths rather than differences in x or y, so a node turned in its plane still measures
    // the full width.
    const float width = (corners[2] - corners[1]).Length();
    span.cornerScreen = {width, (corners[1] - corners[0]).Length()};
    if (width > 0) span.screenRate = static_cast<float>(Engine::Screen::Width()) / width;
    return span;
}

std::optional<Engine::Rect> HoleFor(const ScreenSpan& span, const Engine::Rect& screenRect) {
    // Written this way round, the test turns away NaN as well as 0.
    if (!(span.screenRate > 0)) return std::nullopt;
    const Engine::Vector2 viewport{screenRect.x / static_cast<float>(Engine::Screen::Width()),
                                   screenRect.y / static_cast<float>(Engine::Screen::Height())};
    // On a 1000 by 500 screen spanning 500 by 250 units the rate is 2, and a 200 by 50 rectangle
    // at (600, 100) becomes 100 by 25 at (50, -75).
    return Engine::Rect{span.cornerScreen.x * (viewport.x - 0.5f),
                        (viewport.y - 0.5f) * span.cornerScreen.y,
                        screenRect.width / span.screenRate, screenRect.height / span.screenRate};
}

std::optional<Engine::Rect> ScreenRectAround(const Engine::Node& target, Engine::Vector2 wh) {
    const std::optional<Engine::Vector2> p = TransformExtensionMethods::ScreenPos(target);
    if (!p) return std::nullopt;
    return Engine::Rect{p->x - wh.x / 2, p->y - wh.y / 2, wh.x, wh.y};
}

}  // namespace UI
