#pragma once
// Every graphic the canvases show, in drawing order, with where it lands on the canvas: the one
// walk that both the UI renderer and the raycast use, so what is hit is exactly what is drawn.
//
// Order: canvases that draw as layers of their own (roots, and nested canvases that override
// sorting) by sorting layer, then sort order, then hierarchy order (scene roots before persistent
// ones); inside each, nodes in hierarchy order, a parent before its children and a node's
// graphics in attachment order. Inactive nodes and disabled graphics are left out; a disabled
// canvas hides everything it holds.
#include <optional>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Rect.h"
#include "engine/render/Geometry.h"

namespace Engine {

class Graphic;
class MeshModifier;
class World;

struct PlacedGraphic {
    Graphic* graphic = nullptr;
    Rect rect;                      // its RectTransform's rect, in the node's own units
    Affine toPixels;                // the node's own units to canvas pixels
    std::optional<FloatRect> clip;  // the masks above it, intersected
    float alpha = 1;                // the canvas groups above it, multiplied
    // A raycast target under a canvas with an enabled GraphicRaycaster and no canvas group that
    // lets pointers through.
    bool hittable = false;
    // The enabled mesh modifiers on its node, in attachment order.
    std::vector<MeshModifier*> modifiers;
};

std::vector<PlacedGraphic> WalkCanvases(const World& world);

}  // namespace Engine
