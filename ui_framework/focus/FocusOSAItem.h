#pragma once
// A cell of the recycling list that navigation can reach: when it gets the focus the list glides
// to bring the cell to the middle of the view. The request is made again a frame later, for a
// cell the list was still placing.
#include "engine/core/Ref.h"
#include "ui_framework/focus/FocusItem.h"
#include "ui_framework/scroll/RecyclingGrid.h"
#include "ui_framework/scroll/SimpleCellView.h"

class FocusOSAItem final : public KPlugin::Focus::FocusItem, public UI::ISimpleCellView {
public:
    static constexpr float SCROLL_SECONDS = 0.15f;
    static constexpr float VIEW_FRACTION = 0.5f;

    int index = 0;
    Engine::Ref<UI::RecyclingGrid> scroller;

    void UpdateCell(UI::SimpleViewHolder& holder, const std::any& item) override;
    void OnFocused() override;

    static void Register();

protected:
    void Start() override;

private:
    void ScrollIntoView();
};
