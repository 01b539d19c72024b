#pragma once
// Between a UI node's own units (y up, the pivot at the origin of its rect) and canvas pixels
// (origin at the top-left of the surface, y down). A root canvas's space is its rect scaled by the
// canvas's scale factor onto the whole surface; the root node's own position, rotation and scale
// do not move it. Below the root, each node's transform applies as usual.
#include <optional>

#include "engine/core/Affine.h"
#include "engine/core/Node.h"
#include "engine/core/Rect.h"
#include "engine/render/Geometry.h"

namespace Engine {

class Canvas;

// Sizes a root canvas's RectTransform to the surface in canvas units.
void FitRootToSurface(Canvas& root);
// The root canvas's rect, as drawn: its RectTransform's (after fitting), or the surface centred
// on the origin when it has none.
Rect RootRect(Canvas& root);
// From the root canvas's own units to canvas pixels.
Affine RootToPixels(Canvas& root);

// The topmost active canvas at or above the node, or null.
Canvas* FindRootCanvas(const Node& node);
// From the node's own units to canvas pixels; none when no canvas holds the node.
std::optional<Affine> LocalToPixels(const Node& node);
// A canvas pixel in the node's own units; none outside any canvas, or when the node's transform
// is flattened (a scale of 0) so that nothing maps back.
std::optional<Vector2> PixelToLocal(const Node& node, Point pixel);

Affine LocalMatrix(const Node& node);
// The smallest canvas rectangle that holds the transformed rect.
FloatRect PixelBounds(const Affine& toPixels, const Rect& rect);
bool IsInvertible(const Affine& map);

}  // namespace Engine
