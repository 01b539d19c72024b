#pragma once
// The game's list: a recycling grid over a list of items that fills each cell through the
// ISimpleCellView on the cell's root. Screens hand it a list with SetDatas and implement one cell
// behaviour per cell kind; a refresh is another SetDatas.
//
// The list object is shared with the caller: ClearActive empties the very list given to
// SetDatas, so a screen holding it sees it emptied too.
#include <any>
#include <memory>
#include <vector>

#include "ui_framework/scroll/RecyclingGrid.h"
#include "ui_framework/scroll/SimpleViewHolder.h"

namespace UI {

using ScrollerData = std::shared_ptr<std::vector<std::any>>;

class SimpleScroller : public RecyclingGrid {
public:
    // Setting it alone does not refresh the cells: SetDatas does.
    ScrollerData Data = std::make_shared<std::vector<std::any>>();
    // Cells take the template's size times its scale; otherwise its layout element's preferred
    // size.
    bool AUTO_ITEM_SIZE = true;

    // Shows `list` from the top; a null list shows nothing.
    void SetDatas(ScrollerData list);
    void ClearActive();

    static void Register();

protected:
    void OnCreated() override;
    std::unique_ptr<CellViewsHolder> CreateViewsHolder() override {
        return std::make_unique<SimpleViewHolder>();
    }
    void UpdateCellViewsHolder(CellViewsHolder& holder) override;

private:
    // The layout element of the template cell, given one when it has none; sizes every cell.
    Engine::Vector2 TemplateCellSize();
    void EnsureViewport();

    // A hidden copy of the cell template: the template cell the grid's cells are sized from.
    Engine::Ref<Engine::Node> templateCell_;
};

}  // namespace UI
