/*
 * Derives a node's rectangle from its anchors, pivot, anchored position and size delta. Nothing is
 * cached: each size query climbs the parents through GetRect, so a parent's change shows at once.
 * Under a parent 200 wide, anchors 0 to 1 with a size delta of -20 give a width of 180.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/Node.h"

namespace Engine {

Rect RectTransform::ParentRect() const {
    Node* parent = GetNode() ? GetNode()->Parent() : nullptr;
    RectTransform* parentRect = parent ? parent->GetRectTransform() : nullptr;
    return parentRect ? parentRect->GetRect() : Rect{};
}

Vector2 RectTransform::Size() const {
    return Vector2::Scale(ParentRect().Size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 anchorAtPivot = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Vector2::Scale(parent.Size(), anchorAtPivot);
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Moving one corner keeps the other where it is.
    const Vector2 change = offset - OffsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    // Unlike ParentRect, this needs the component to be attached to a node.
    const Node* node = GetNode();
    return {node->TransformPoint({r.x, r.y, 0}), node->TransformPoint({r.x, r.y + r.height, 0}),
            node->TransformPoint({r.x + r.width, r.y + r.height, 0}),
            node->TransformPoint({r.x + r.width, r.y, 0})};
}

}  // namespace Engine
