#pragma once
// Which graphic a canvas pixel hits: the topmost hittable one (walking the drawing order
// backwards) whose rect holds the point, inside every mask above it, and whose shape accepts it.
// Whatever it hits blocks everything drawn below, whether or not it handles pointers: that is
// what makes a full-screen backdrop modal.
#include <optional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasWalk.h"

namespace Engine {

struct RaycastHit {
    Graphic* graphic = nullptr;
    Vector2 local;  // the point in the graphic's own units
};

std::optional<RaycastHit> RaycastTopmost(const std::vector<PlacedGraphic>& placed, Point pixel);
// The node of the topmost hit in the world's canvases, or null.
Node* RaycastNode(const World& world, Point pixel);

}  // namespace Engine
