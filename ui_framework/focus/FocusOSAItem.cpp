/*
 * Keeps the cell's current index through UpdateCell and hands it to the grid found in Start when
 * focus arrives. Without a grid, scrolling does nothing.
 */
#include "ui_framework/focus/FocusOSAItem.h"

#include "engine/reflection/TypeRegistry.h"

void FocusOSAItem::Start() { scroller = GetNode()->GetComponentInParent<UI::RecyclingGrid>(true); }

void FocusOSAItem::UpdateCell(UI::SimpleViewHolder& holder, const std::any&) {
    index = holder.ItemIndex();
}

void FocusOSAItem::ScrollIntoView() {
    if (scroller) scroller->SmoothScrollTo(index, SCROLL_SECONDS, VIEW_FRACTION, 0);
}

void FocusOSAItem::OnFocused() {
    ScrollIntoView();
    // The cell may be destroyed before the next frame, so the callback checks its reference first.
    Engine::Ref<FocusOSAItem> self(this);
    CallNextFrame([self] {
        if (self) self->ScrollIntoView();
    });
}

void FocusOSAItem::Register() {
    Engine::TypeRegistry::Register<FocusOSAItem>("FocusOSAItem")
        .Base<KPlugin::Focus::FocusItem>()
        .Field("index", &FocusOSAItem::index)
        .Field("scroller", &FocusOSAItem::scroller);
}
