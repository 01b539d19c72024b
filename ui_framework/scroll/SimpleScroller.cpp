/*
 * Sizes a recycling grid from one copy of its cell template and feeds its cells from a shared
 * list. OnCreated builds a missing viewport or content, instantiates the copy and passes its size
 * to Initialize. SetDatas and ClearActive replace or empty the list, then restart the grid with
 * the new count. The grid has each cell filled through UpdateCellViewsHolder, which passes the
 * item to the views on the cell's root.
 */
#include "ui_framework/scroll/SimpleScroller.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "ui_framework/scroll/SimpleCellView.h"

namespace UI {

using Engine::Node;
using Engine::RectTransform;
using Engine::Vector2;

namespace {

RectTransform* StretchedChild(Node* parent, const char* name) {
    Node* node = Node::Create(name, parent);
    RectTransform* rect = node->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace

void SimpleScroller::OnCreated() {
    EnsureViewport();
    const Engine::Template* cell = LoadCellTemplate();
    if (!cell) return;
    templateCell_ = Engine::Instantiate(*cell, GetNode(), false);
    templateCell_->SetName("TemplateCell");
    Initialize(TemplateCellSize());
}

void SimpleScroller::EnsureViewport() {
    if (!viewport) viewport = StretchedChild(GetNode(), "ViewPort");
    // The content hangs under the viewport, so the viewport has to be settled first; references
    // that are already set are kept.
    if (!content) content = StretchedChild(viewport->GetNode(), "Content");
}

Vector2 SimpleScroller::TemplateCellSize() {
    LayoutElement* layout = templateCell_->GetComponent<LayoutElement>();
    if (!layout) layout = templateCell_->AddComponent<LayoutElement>();
    // A 200 by 100 template at scale 0.5 gives 100 by 50, which overwrites the layout element's
    // own preferred size.
    if (AUTO_ITEM_SIZE) {
        const Vector2 size = templateCell_->GetRectTransform()->Size();
        const Engine::Vector3 scale = templateCell_->LocalScale();
        layout->preferredWidth = size.x * scale.x;
        layout->preferredHeight = size.y * scale.y;
    }
    return {layout->preferredWidth, layout->preferredHeight};
}

void SimpleScroller::SetDatas(ScrollerData list) {
    // A null list becomes a new empty one, because the size and item lookups dereference Data
    // without a test.
    Data = list ? std::move(list) : std::make_shared<std::vector<std::any>>();
    ResetItems(static_cast<int>(Data->size()));
}

void SimpleScroller::ClearActive() {
    Data->clear();
    ResetItems(0);
}

void SimpleScroller::UpdateCellViewsHolder(CellViewsHolder& holder) {
    // A cell bound past the end of a list that shrank behind the scroller's back shows nothing.
    const auto index = static_cast<std::size_t>(holder.ItemIndex());
    // A negative index turns into a huge unsigned value, so this one test rejects it too.
    if (index >= Data->size()) return;
    // Every view on the cell hears it: the cell's own, and one that follows it for navigation.
    for (auto* view : holder.Root()->GetComponents<ISimpleCellView>())
        view->UpdateCell(static_cast<SimpleViewHolder&>(holder), (*Data)[index]);
}

void SimpleScroller::Register() {
    Engine::TypeRegistry::Register<SimpleScroller>("SimpleScroller")
        .Base<RecyclingGrid>()
        .Field("AUTO_ITEM_SIZE", &SimpleScroller::AUTO_ITEM_SIZE);
}

}  // namespace UI
