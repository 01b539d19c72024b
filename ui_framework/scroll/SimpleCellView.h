#pragma once
// What a SimpleScroller cell's root behaviour does when the list binds it to an item. The item is
// whatever the screen put in the list; each cell kind knows its own type.
#include <any>

#include "engine/core/Behaviour.h"
#include "ui_framework/scroll/SimpleViewHolder.h"

namespace UI {

class ISimpleCellView {
public:
    virtual ~ISimpleCellView() = default;
    virtual void UpdateCell(SimpleViewHolder& holder, const std::any& item) = 0;
};

class SimpleCellView : public Engine::Behaviour, public ISimpleCellView {
public:
    void UpdateCell(SimpleViewHolder& holder, const std::any& item) override {}
};

}  // namespace UI
