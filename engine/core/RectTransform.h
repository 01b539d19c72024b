#pragma once
// The layout rectangle of a UI node. Its anchors mark a region of the parent's rectangle (in
// fractions of it); the node's own rectangle is that region grown by `sizeDelta`, placed so
// that its pivot sits `anchoredPosition` away from the anchors' reference point (the region's
// point at the pivot's fractions). The node's local position follows from these, and setting
// the local position moves the anchored position. A parent without a rect transform counts as a
// rectangle of size zero at its origin.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace Engine {

class RectTransform final : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    // The corners' distances from the anchors: lower-left and upper-right.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // The rectangle in the node's own space: the pivot is at the origin.
    Rect GetRect() const;
    Vector2 Size() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> WorldCorners() const;

private:
    friend class Node;

    // The point of the parent's rectangle, in the parent's space, that the anchored position
    // is measured from.
    Vector2 AnchorReference() const;
    Rect ParentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
};

}  // namespace Engine
