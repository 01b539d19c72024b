/*
 * Maps between node units, root canvas units and canvas pixels. LocalToPixels composes the node
 * matrices up to the topmost active canvas and puts that root's pixel map in front; PixelToLocal
 * inverts the result. Each mapping refits the root through RootRect, so it picks up a changed
 * surface or scaler, and it also writes to the root's RectTransform.
 */
#include "engine/ui/CanvasSpace.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSurface.h"

namespace Engine {
namespace {

Vector2 SurfaceInUnits(const Canvas& root) {
    const TextureSize surface = CanvasSurface::Size();
    const float scale = root.ScaleFactor();
    return {surface.width / scale, surface.height / scale};
}

}  // namespace

void FitRootToSurface(Canvas& root) {
    RectTransform* rect = root.GetNode()->GetRectTransform();
    if (!rect) return;
    // A root has no parent rectangle to stretch over, so the anchors meet and the size is all
    // in the size delta.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(SurfaceInUnits(root));
}

Rect RootRect(Canvas& root) {
    if (RectTransform* rect = root.GetNode()->GetRectTransform()) {
        FitRootToSurface(root);
        return rect->GetRect();
    }
    const Vector2 size = SurfaceInUnits(root);
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Affine RootToPixels(Canvas& root) {
    const Rect rect = RootRect(root);
    const float scale = root.ScaleFactor();
    Affine map;
    map.a = scale;
    map.d = -scale;
    // With a rect at -540, -960 of size 1080 x 1920 and scale 0.5, the offsets are 270 and 480, so
    // the top-left corner (-540, 960) lands on pixel (0, 0).
    map.tx = -rect.x * scale;
    map.ty = (rect.y + rect.height) * scale;
    return map;
}

Canvas* FindRootCanvas(const Node& node) {
    Canvas* root = nullptr;
    // Overwrites the result on the way up, so the last one found, the topmost, wins.
    for (const Node* up = &node; up; up = up->Parent())
        for (Canvas* canvas : up->GetComponents<Canvas>())
            if (canvas->IsActiveAndEnabled()) root = canvas;
    return root;
}

Affine LocalMatrix(const Node& node) {
    return Affine::FromLocal(node.LocalPosition(), node.LocalEulerAngles(), node.LocalScale());
}

std::optional<Affine> LocalToPixels(const Node& node) {
    Canvas* root = FindRootCanvas(node);
    if (!root) return std::nullopt;
    Affine below;
    // Each parent is multiplied in front, so the node's own matrix acts first on a point.
    for (const Node* up = &node; up != root->GetNode(); up = up->Parent())
        below = LocalMatrix(*up) * below;
    return RootToPixels(*root) * below;
}

std::optional<Vector2> PixelToLocal(const Node& node, Point pixel) {
    const auto toPixels = LocalToPixels(node);
    if (!toPixels || !IsInvertible(*toPixels)) return std::nullopt;
    return toPixels->Inverse().Apply({pixel.x, pixel.y, 0}).XY();
}

// The determinant gives the pixel area of one unit square; the inverse divides by it, so it must
// not be close to 0.
bool IsInvertible(const Affine& map) { return std::fabs(map.a * map.d - map.b * map.c) > 1e-9f; }

FloatRect PixelBounds(const Affine& toPixels, const Rect& rect) {
    // The y flip or a rotation can make any corner the leftmost or topmost, so all four are
    // compared.
    const std::array<Vector3, 4> corners{
        toPixels.Apply({rect.x, rect.y, 0}), toPixels.Apply({rect.x + rect.width, rect.y, 0}),
        toPixels.Apply({rect.x, rect.y + rect.height, 0}),
        toPixels.Apply({rect.x + rect.width, rect.y + rect.height, 0})};
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Vector3& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace Engine
