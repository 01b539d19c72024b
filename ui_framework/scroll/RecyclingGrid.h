#pragma once
// A vertical grid of equal cells inside a scrolling viewport that makes only the cells it can
// show. Scrolling hands the cells that leave the view to the items that enter it and asks
// UpdateCellViewsHolder to fill each one, so a list of thousands of items costs a screenful of
// nodes. Dragging and inertia come from the ScrollRect on the same node; the grid owns the
// content's height, the cells' places and scrolling to an item.
//
// The content is pinned to the viewport's top: its anchored y is how far the list has scrolled.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "ui_framework/scroll/CellViewsHolder.h"

namespace UI {

class RecyclingGrid : public Engine::Behaviour {
public:
    // Resource name of the cell template ("UI/LevelItem").
    std::string cellTemplate;
    Engine::Ref<Engine::RectTransform> viewport;
    Engine::Ref<Engine::RectTransform> content;
    int columns = 1;
    // Gaps between columns (x) and rows (y), in canvas units.
    Engine::Vector2 spacing;
    // Space above the first row and below the last.
    float padding = 0;

    // Shows `count` items from the top, dropping any glide or scroll under way.
    void ResetItems(int count);
    int ItemCount() const { return itemCount_; }

    // Brings the row of `index` to the top of the view, or as near as the list's ends allow.
    // With a duration the list glides there (eased, on unscaled time); 0 jumps at once.
    void ScrollTo(int index, float duration = 0);
    // Glides so that the point `cellFraction` down the cell of `index` lies `viewFraction` down
    // the view (or as near as the list's ends allow); a glide already under way is left to finish
    // and this request is dropped.
    void SmoothScrollTo(int index, float duration, float viewFraction, float cellFraction);
    bool IsGliding() const { return glide_.IsActive(); }
    float ScrollOffset() const;
    float MaxScrollOffset() const;
    // Puts the list at `offset` (clamped to 0 .. MaxScrollOffset()) and binds what is in view; a
    // list given new items can so go back to where the player had it.
    void SetScrollOffset(float offset);

    // The cells showing items now, in item order.
    std::vector<CellViewsHolder*> VisibleCells() const;
    // Every cell made so far, shown or parked.
    int CellCount() const { return static_cast<int>(cells_.size()); }
    Engine::Vector2 CellSize() const { return cellSize_; }

    static void Register();

protected:
    // Makes the holder of a new cell; the grid sets its root before CollectViews.
    virtual std::unique_ptr<CellViewsHolder> CreateViewsHolder() {
        return std::make_unique<CellViewsHolder>();
    }
    // Fills a cell with the item at holder.ItemIndex().
    virtual void UpdateCellViewsHolder(CellViewsHolder& holder) {}

    // Reads `cellTemplate`; null (logged) when it cannot be read, and the grid then stays empty.
    const Engine::Template* LoadCellTemplate();
    // Wires the scroll view and sizes the cells. Call from OnCreated once the cell template is
    // loaded and the viewport and content exist.
    void Initialize(Engine::Vector2 cellSize);

    void OnDestroyed() override;

private:
    float RowPitch() const { return cellSize_.y + spacing.y; }
    int RowCount() const;
    void GlideTo(float offset, float duration);
    void LayOutContent();
    // Parks the cells that left the view and binds the items that entered it, in item order.
    void Refresh();
    CellViewsHolder& TakeCell();
    void Place(CellViewsHolder& cell) const;

    std::shared_ptr<const Engine::Template> prototype_;
    Engine::Ref<Engine::ScrollRect> scroll_;
    Engine::Vector2 cellSize_;
    int itemCount_ = 0;
    std::vector<std::unique_ptr<CellViewsHolder>> cells_;
    Engine::Tween glide_;
    bool initialized_ = false;
};

}  // namespace UI
