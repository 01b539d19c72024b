#pragma once
// Keeps the focused cell of a scroll view in sight: a FocusScrollViewButton on (or under) a cell
// tells the cell's FocusScrollViewItem when it gets the focus, and the item moves the view's
// content until the cell lies inside the viewport, holding it there until the focus leaves.
// A FocusScrollViewFix marks a container between the content and its cells whose offset counts.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/ScrollRect.h"
#include "ui_framework/focus/FocusItem.h"

namespace KPlugin::Focus {

// Edges of a rectangle in its parent's space.
struct RectEdges {
    static float LeftX(const Engine::RectTransform& rect);
    static float RightX(const Engine::RectTransform& rect);
    static float BottomY(const Engine::RectTransform& rect);
    static float TopY(const Engine::RectTransform& rect);
};

class FocusScrollViewFix final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> mRect;

    float LeftX() const { return mRect ? RectEdges::LeftX(*mRect) : 0; }
    float RightX() const { return mRect ? RectEdges::RightX(*mRect) : 0; }
    float BottomY() const { return mRect ? RectEdges::BottomY(*mRect) : 0; }
    float TopY() const { return mRect ? RectEdges::TopY(*mRect) : 0; }

    static void Register();

protected:
    void OnCreated() override;
};

class FocusScrollViewItem final : public Engine::Behaviour {
public:
    static constexpr float FOLLOW_RATE = 8;

    Engine::Ref<Engine::RectTransform> mRect;
    Engine::Ref<Engine::RectTransform> mViewRect;
    Engine::Ref<Engine::ScrollRect> mView;
    Engine::Ref<FocusScrollViewFix> mViewFix;
    float offsetX = 0;
    float offsetY = 0;
    Engine::Vector3 targetPos;

    bool IsCanMove() const { return canMove_; }
    void SetIsCanMove(bool can) { canMove_ = can; }

    // The cell's edges in the content's space (a fix's offset added).
    float LeftX() const;
    float RightX() const;
    float BottomY() const;
    float TopY() const;

    // Works out where the content must be for the cell to be in view and starts moving there.
    void UpdatePos();

    static void Register();

protected:
    void OnCreated() override;
    void Start() override;
    void Update() override;

private:
    bool canMove_ = false;
};

class FocusScrollViewButton final : public FocusItem {
public:
    // Two buttons whose cells share a parent: the bonus a candidate in line gets.
    static constexpr float SAME_LIST_BONUS = 1000;
    static constexpr float MINIMUM_COSINE = 0.45f;

    Engine::Ref<FocusScrollViewItem> mItem;

    void OnFocused() override;
    void OnLostFocuse() override;

    static void Register();

protected:
    void Start() override;
    bool InDirection(float dot) const override { return dot > MINIMUM_COSINE; }
    float GroupBonus(const FocusItem& candidate, float dot, float nearness) const override;
};

}  // namespace KPlugin::Focus
