/*
 * Computes how far a scroll view's content must shift to show a focused cell, then eases it there.
 * The button's OnFocused calls UpdatePos, which stores targetPos and sets canMove_; Update moves
 * the content each frame while that flag is set, and OnLostFocuse clears it. GroupBonus separately
 * favours neighbours from the same list when a direction key looks for a candidate.
 */
#include "ui_framework/focus/FocusScrollView.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"

namespace KPlugin::Focus {
namespace {

Engine::Vector2 Local(const Engine::RectTransform& rect) {
    const Engine::Vector3 p = rect.GetNode()->LocalPosition();
    return {p.x, p.y};
}

}  // namespace

// The pivot is the share of the size lying left of or below the position: x 100, width 200 and
// pivot 0.25 give a left edge of 50 and a right edge of 250.
float RectEdges::LeftX(const Engine::RectTransform& rect) {
    return Local(rect).x - rect.SizeDelta().x * rect.Pivot().x;
}
float RectEdges::RightX(const Engine::RectTransform& rect) {
    return Local(rect).x + rect.SizeDelta().x * (1 - rect.Pivot().x);
}
float RectEdges::BottomY(const Engine::RectTransform& rect) {
    return Local(rect).y - rect.SizeDelta().y * rect.Pivot().y;
}
float RectEdges::TopY(const Engine::RectTransform& rect) {
    return Local(rect).y + rect.SizeDelta().y * (1 - rect.Pivot().y);
}

void FocusScrollViewFix::OnCreated() {
    if (!mRect) mRect = GetNode()->GetRectTransform();
}

void FocusScrollViewItem::OnCreated() {
    if (!mRect) mRect = GetNode()->GetRectTransform();
    canMove_ = false;
}

void FocusScrollViewItem::Start() {
    // mViewRect is filled along with mView; a view assigned beforehand needs its rectangle
    // assigned too, or UpdatePos returns early.
    if (!mView) {
        mView = GetNode()->GetComponentInParent<Engine::ScrollRect>(true);
        if (mView) mViewRect = mView->GetNode()->GetRectTransform();
    }
    if (!mViewFix) {
        // The search starts at the parent, so a fix on the cell's own node does not count.
        Engine::Node* parent = GetNode()->Parent();
        mViewFix = parent ? parent->GetComponentInParent<FocusScrollViewFix>(true) : nullptr;
    }
}

// Both horizontal edges shift by the fix's left edge, and both vertical ones by its top, so the
// cell's size is unchanged.
float FocusScrollViewItem::LeftX() const {
    return (mRect ? RectEdges::LeftX(*mRect) : 0) + (mViewFix ? mViewFix->LeftX() : 0);
}
float FocusScrollViewItem::RightX() const {
    return (mRect ? RectEdges::RightX(*mRect) : 0) + (mViewFix ? mViewFix->LeftX() : 0);
}
float FocusScrollViewItem::BottomY() const {
    return (mRect ? RectEdges::BottomY(*mRect) : 0) + (mViewFix ? mViewFix->TopY() : 0);
}
float FocusScrollViewItem::TopY() const {
    return (mRect ? RectEdges::TopY(*mRect) : 0) + (mViewFix ? mViewFix->TopY() : 0);
}

// Shifts by the least amount that brings the cell to the nearer viewport edge, or by nothing if it
// already fits. With width 400, content pivot 0, content at 0 and a right edge of 500, the
// overshoot is 100; negated, it sets the target x to -100. If a cell sticks out on both sides, its
// left or top edge wins.
void FocusScrollViewItem::UpdatePos() {
    if (!mView || !mRect || !mView->Content() || !mViewRect) return;
    offsetX = offsetY = 0;
    const Engine::RectTransform& content = *mView->Content();
    const Engine::Vector3 c = content.GetNode()->LocalPosition();
    const Engine::Vector2 size = mViewRect->Size();
    const float w = size.x;
    const float h = size.y;
    const Engine::Vector2 q = content.Pivot();
    if (mView->Horizontal()) {
        if (LeftX() < -c.x - w * q.x)
            offsetX = LeftX() + c.x + w * q.x;
        else if (RightX() > w * (1 - q.x) - c.x)
            offsetX = RightX() + c.x - w * (1 - q.x);
        offsetX = -offsetX;
    }
    if (mView->Vertical()) {
        if (c.y - h * (1 - q.y) > -TopY())
            offsetY = TopY() + c.y - h * (1 - q.y);
        else if (c.y + h * q.y < -BottomY())
            offsetY = BottomY() + c.y + h * q.y;
        offsetY = -offsetY;
    }
    targetPos = c + Engine::Vector3(offsetX, offsetY, 0);
    canMove_ = true;
}

void FocusScrollViewItem::Update() {
    if (!canMove_ || !mView || !mView->Content()) return;
    Engine::Node* content = mView->Content()->GetNode();
    const Engine::Vector3 now = content->LocalPosition();
    // Covers a share of the remaining distance, about 0.13 at 60 frames a second. The cap stops
    // frames longer than 0.125 s from overshooting the target.
    const float t = std::min(1.0f, Engine::Time().DeltaTime() * FOLLOW_RATE);
    content->SetLocalPosition(now + (targetPos - now) * t);
}

void FocusScrollViewButton::Start() {
    // An assigned item wins, then one on this node, then one on an ancestor.
    if (mItem) return;
    mItem = GetComponent<FocusScrollViewItem>();
    if (!mItem) mItem = GetNode()->GetComponentInParent<FocusScrollViewItem>(true);
}

void FocusScrollViewButton::OnFocused() {
    FocusItem::OnFocused();
    if (mItem) mItem->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    if (mItem) mItem->SetIsCanMove(false);
}

// Counts only candidates almost straight ahead, within about 8 degrees. For another scroll button
// the cells' parents are compared, not the buttons' own, since a button may sit deeper inside its
// cell; other items are compared by SharesParent.
float FocusScrollViewButton::GroupBonus(const FocusItem& candidate, float dot, float) const {
    if (dot <= 0.99f) return 0;
    if (const auto* button = dynamic_cast<const FocusScrollViewButton*>(&candidate)) {
        if (!button->mItem) {
            Engine::Log::Error("FocusScrollViewButton : " + candidate.GetNode()->Name() +
                               " ViewItem is NULL");
            return 0;
        }
        if (mItem && button->mItem->GetNode()->Parent() == mItem->GetNode()->Parent())
            return SAME_LIST_BONUS;
        return 0;
    }
    return SharesParent(candidate) ? SAME_PARENT_BONUS : 0;
}

void FocusScrollViewFix::Register() {
    Engine::TypeRegistry::Register<FocusScrollViewFix>("FocusScrollViewFix")
        .Field("mRect", &FocusScrollViewFix::mRect);
}

void FocusScrollViewItem::Register() {
    Engine::TypeRegistry::Register<FocusScrollViewItem>("FocusScrollViewItem")
        .Field("mRect", &FocusScrollViewItem::mRect)
        .Field("mViewRect", &FocusScrollViewItem::mViewRect)
        .Field("mView", &FocusScrollViewItem::mView)
        .Field("mViewFix", &FocusScrollViewItem::mViewFix);
}

void FocusScrollViewButton::Register() {
    Engine::TypeRegistry::Register<FocusScrollViewButton>("FocusScrollViewButton")
        .Base<FocusItem>()
        .Field("mItem", &FocusScrollViewButton::mItem);
}

}  // namespace KPlugin::Focus
