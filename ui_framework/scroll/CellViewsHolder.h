#pragma once
// One live cell of a recycling grid: its root node and the item it shows now. The grid re-binds
// the same holder to other items as the list scrolls, so nothing in a cell may assume it keeps
// its item.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace UI {

class CellViewsHolder {
public:
    virtual ~CellViewsHolder() = default;

    // Called once, right after the cell is made, to look up what the fills need.
    virtual void CollectViews() {}

    Engine::Node* Root() const { return root_.Get(); }
    int ItemIndex() const { return itemIndex_; }

private:
    friend class RecyclingGrid;
    Engine::Ref<Engine::Node> root_;
    int itemIndex_ = -1;
};

}  // namespace UI
