/*
 * Shows a long vertical list with few cells by moving those that scroll out of view to the items
 * that come in. LoadCellTemplate must succeed before Initialize does anything, and until then
 * ResetItems just stores the count. Afterwards scrolling, jumps and glides lead to Refresh, which
 * works out the items in view, frees the cells outside that range and binds cells from TakeCell to
 * the rest. The shared state is each cell's itemIndex_: -1 marks it free.
 */
#include "ui_framework/scroll/RecyclingGrid.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/templates/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "net/resources/UResources.h"

namespace UI {

using Engine::Vector2;

// A load that throws leaves prototype_ as it was, so on a first load the null check logs as well
// and null comes back. The pointer returned is borrowed from prototype_.
const Engine::Template* RecyclingGrid::LoadCellTemplate() {
    try {
        prototype_ = KPlugin::Update::UResources::Load<Engine::Template>(cellTemplate);
    } catch (const std::exception& e) {
        Engine::Log::Error("[RecyclingGrid] cell template \"" + cellTemplate +
                           "\" cannot be read: " + e.what());
    }
    if (!prototype_) {
        Engine::Log::Error("[RecyclingGrid] no cell template \"" + cellTemplate + "\"");
        return nullptr;
    }
    return prototype_.get();
}

void RecyclingGrid::Initialize(Vector2 cellSize) {
    if (!prototype_) return;
    cellSize_ = cellSize;
    // RowCount and Place divide by this, so it must not be 0.
    columns = std::max(columns, 1);

    scroll_ = GetNode()->GetComponent<Engine::ScrollRect>();
    if (!scroll_) scroll_ = GetNode()->AddComponent<Engine::ScrollRect>();
    scroll_->SetViewport(viewport.Get());
    scroll_->SetContent(content.Get());
    scroll_->SetHorizontal(false);
    scroll_->SetVertical(true);
    scroll_->onValueChanged.AddListener([this](Vector2) { Refresh(); });

    // Hung from the top edge with its pivot there, the content has y 0 at the list's start, and y
    // grows by the distance scrolled. ScrollOffset relies on this.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    initialized_ = true;
    // Items may have been handed over while the grid's node was still inactive (a tab page not
    // shown yet): they show as soon as it is created.
    LayOutContent();
    SetScrollOffset(0);
}

// The glide's callbacks hold this grid's address and must not run after it is gone.
void RecyclingGrid::OnDestroyed() { glide_.Kill(); }

// Rounds up, so a part-filled row counts: 10 items in 4 columns give 13 / 4 = 3 rows.
int RecyclingGrid::RowCount() const { return (itemCount_ + columns - 1) / columns; }

void RecyclingGrid::LayOutContent() {
    const int rows = RowCount();
    // The last row has no gap below it, so one spacing comes off. Three rows at a pitch of 110,
    // spacing 10 and padding 20 make 330 - 10 + 40 = 360.
    const float height = rows == 0 ? 0 : rows * RowPitch() - spacing.y + 2 * padding;
    content->SetSizeDelta({0, height});
}

float RecyclingGrid::ScrollOffset() const { return content ? content->AnchoredPosition().y : 0; }

float RecyclingGrid::MaxScrollOffset() const {
    if (!content || !viewport) return 0;
    // Content shorter than the view gives 0, which keeps the clamps' upper bound from falling
    // below their lower one.
    return std::max(0.0f, content->SizeDelta().y - viewport->GetRect().height);
}

void RecyclingGrid::SetScrollOffset(float offset) {
    if (!initialized_) return;
    content->SetAnchoredPosition(
        {content->AnchoredPosition().x, std::clamp(offset, 0.0f, MaxScrollOffset())});
    Refresh();
}

void RecyclingGrid::ResetItems(int count) {
    itemCount_ = std::max(count, 0);
    if (!initialized_) return;
    // A glide left running would go on writing offsets meant for the old list.
    glide_.Kill();
    scroll_->StopMovement();
    LayOutContent();
    for (auto& cell : cells_) cell->itemIndex_ = -1;  // every item is bound afresh
    SetScrollOffset(0);
}

void RecyclingGrid::ScrollTo(int index, float duration) {
    if (!initialized_ || itemCount_ == 0) return;
    glide_.Kill();
    scroll_->StopMovement();
    const int row = std::clamp(index, 0, itemCount_ - 1) / columns;
    // Leaving out the padding stops the view that far above the row, unless the list ends sooner.
    const float target = std::min(row * RowPitch(), MaxScrollOffset());
    if (duration <= 0) {
        SetScrollOffset(target);
        return;
    }
    GlideTo(target, duration);
}

void RecyclingGrid::SmoothScrollTo(int index, float duration, float viewFraction,
                                   float cellFraction) {
    // A running glide wins here, whereas ScrollTo cuts it short.
    if (!initialized_ || itemCount_ == 0 || IsGliding()) return;
    scroll_->StopMovement();
    const int row = std::clamp(index, 0, itemCount_ - 1) / columns;
    // Fractions run from 0 at the top to 1 at the bottom. With padding 20, pitch 110, cells 100
    // high and a view of 400, row 5 at 0.5 and 0.5 gives 20 + 550 + 50 = 620, less 200: offset
    // 420.
    const float cellPoint = padding + row * RowPitch() + cellFraction * cellSize_.y;
    const float target =
        std::clamp(cellPoint - viewFraction * viewport->GetRect().height, 0.0f, MaxScrollOffset());
    GlideTo(target, duration);
}

// Each step goes through SetScrollOffset, so cells are bound along the way and the offset stays in
// range.
void RecyclingGrid::GlideTo(float offset, float duration) {
    glide_ = Engine::Tweens::To<float>([this] { return ScrollOffset(); },
                                       [this](float y) { SetScrollOffset(y); }, offset, duration)
                 .SetEase(Engine::Ease::OutCubic)
                 .SetTimeMode(Engine::TimeMode::Unscaled)
                 .SetTarget(this);
}

std::vector<CellViewsHolder*> RecyclingGrid::VisibleCells() const {
    std::vector<CellViewsHolder*> shown;
    for (const auto& cell : cells_)
        if (cell->itemIndex_ >= 0) shown.push_back(cell.get());
    // Recycling leaves cells_ in no particular item order.
    std::sort(shown.begin(), shown.end(),
              [](auto* a, auto* b) { return a->itemIndex_ < b->itemIndex_; });
    return shown;
}

void RecyclingGrid::Refresh() {
    if (!initialized_) return;
    // A row is in view when any part of it lies between the view's top and bottom edges.
    const float top = ScrollOffset() - padding;
    const float bottom = top + viewport->GetRect().height;
    // With cells 100 high, pitch 110, padding 20, offset 250 and a view of 400, top is 230 and
    // bottom 630: first is floor(1.18) + 1 = 2 and last is ceil(5.73) - 1 = 5.
    const int first =
        std::max(0, static_cast<int>(std::floor((top - cellSize_.y) / RowPitch())) + 1);
    const int last = std::min(RowCount() - 1, static_cast<int>(std::ceil(bottom / RowPitch())) - 1);
    const int firstItem = first * columns;
    // An empty list has last at -1 and so an empty range; a short last row is cut at the item
    // count.
    const int endItem = last < first ? firstItem : std::min(itemCount_, (last + 1) * columns);

    std::vector<bool> bound(static_cast<std::size_t>(std::max(endItem - firstItem, 0)), false);
    // Freeing comes before binding, so TakeCell can reuse these cells. A cell whose item is still
    // in view stays as it is and is not filled again.
    for (auto& cell : cells_) {
        const int index = cell->itemIndex_;
        if (index >= firstItem && index < endItem && !bound[index - firstItem]) {
            bound[index - firstItem] = true;
            continue;
        }
        cell->itemIndex_ = -1;
        if (Engine::Node* root = cell->Root(); root && root->ActiveSelf()) root->SetActive(false);
    }
    for (int index = firstItem; index < endItem; ++index) {
        if (bound[index - firstItem]) continue;
        CellViewsHolder& cell = TakeCell();
        // Place reads the index, so it is set first; the fill comes last, on a cell already placed
        // and active.
        cell.itemIndex_ = index;
        Place(cell);
        cell.Root()->SetActive(true);
        UpdateCellViewsHolder(cell);
    }
}

// Makes a new cell when none is free. The holders are allocated one by one, so a returned
// reference survives cells_ growing.
CellViewsHolder& RecyclingGrid::TakeCell() {
    for (auto& cell : cells_)
        if (cell->itemIndex_ < 0 && cell->Root()) return *cell;
    std::unique_ptr<CellViewsHolder> cell = CreateViewsHolder();
    // The root must be set before CollectViews, which looks things up beneath it.
    cell->root_ = Engine::Instantiate(*prototype_, content->GetNode(), false);
    cell->CollectViews();
    cells_.push_back(std::move(cell));
    return *cells_.back();
}

void RecyclingGrid::Place(CellViewsHolder& cell) const {
    Engine::RectTransform* rect = cell.Root()->GetRectTransform();
    const int row = cell.itemIndex_ / columns;
    const int column = cell.itemIndex_ % columns;
    // Centres the columns: three of 100 with spacing 10 are 320 wide, so their middles lie at
    // -110, 0 and 110.
    const float gridWidth = columns * cellSize_.x + (columns - 1) * spacing.x;
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(
        {-gridWidth / 2 + column * (cellSize_.x + spacing.x) + cellSize_.x / 2,
         -(padding + row * RowPitch() + cellSize_.y / 2)});
}

void RecyclingGrid::Register() {
    Engine::TypeRegistry::Register<RecyclingGrid>("RecyclingGrid")
        .Field("cellTemplate", &RecyclingGrid::cellTemplate)
        .Field("viewport", &RecyclingGrid::viewport)
        .Field("content", &RecyclingGrid::content)
        .Field("columns", &RecyclingGrid::columns)
        .Field("spacing", &RecyclingGrid::spacing)
        .Field("padding", &RecyclingGrid::padding);
}

}  // namespace UI
