/*
 * Finds the graphic under a pixel by testing the placed graphics from last drawn to first, with
 * the cheap flag and clip checks ahead of the matrix inverse.
 */
#include "engine/ui/Raycast.h"

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"

namespace Engine {

std::optional<RaycastHit> RaycastTopmost(const std::vector<PlacedGraphic>& placed, Point pixel) {
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (!it->hittable || (it->clip && !it->clip->Contains(pixel))) continue;
        // A flattened graphic (scale 0, a card turned edge-on) covers no area.
        if (!IsInvertible(it->toPixels)) continue;
        // The pixel is taken into the graphic's own space, so rotated and scaled rects are tested
        // exactly.
        const Vector2 local = it->toPixels.Inverse().Apply({pixel.x, pixel.y, 0}).XY();
        if (!it->rect.Contains(local)) continue;
        // A refusal here lets the search go on to graphics beneath.
        if (!it->graphic->IsRaycastLocationValid(local)) continue;
        return RaycastHit{it->graphic, local};
    }
    return std::nullopt;
}

Node* RaycastNode(const World& world, Point pixel) {
    const auto hit = RaycastTopmost(WalkCanvases(world), pixel);
    return hit ? hit->graphic->GetNode() : nullptr;
}

}  // namespace Engine
