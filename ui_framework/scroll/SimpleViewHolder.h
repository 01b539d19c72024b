#pragma once
// The holder of a SimpleScroller cell: the cell's root rectangle and its layout element.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "ui_framework/scroll/CellViewsHolder.h"
#include "ui_framework/scroll/LayoutElement.h"

namespace UI {

class SimpleViewHolder : public CellViewsHolder {
public:
    Engine::Ref<Engine::RectTransform> views;
    Engine::Ref<LayoutElement> rootLayoutElement;

    void CollectViews() override {
        views = Root()->GetRectTransform();
        rootLayoutElement = Root()->GetComponent<LayoutElement>();
    }
};

}  // namespace UI
