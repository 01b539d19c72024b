#include "ui_framework/stack/UIStack.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace KUI {

void UIStack::OnCreated() { ThisCanvas = GetNode()->GetComponent<Engine::Canvas>(); }

UIGroupRef UIStack::Overlay(const std::vector<UIPrefab>& prefabs, const UIArgs& args) {
    if (pages_.empty()) pages_.emplace_back();
    if (!pages_.back().Groups.empty()) pages_.back().Groups.back()->SendBeenOverlay();
    auto group = std::make_shared<UIGroup>(*this, prefabs);
    // Callbacks above may have reshaped the stack; the group joins whatever page is on top now.
    if (pages_.empty()) pages_.emplace_back();
    pages_.back().Groups.push_back(group);
    UpdateCanvasOrder();
    group->SendEnterStack(args);
    return group;
}

UIGroupRef UIStack::Cover(const std::vector<UIPrefab>& prefabs, bool destroyBefore,
                          const UIArgs& args) {
    if (!pages_.empty()) {
        pages_.back().SendBeenCover();
        for (const UIGroupRef& group : pages_.back().Groups) group->SetInstancesActive(false);
    }
    pages_.emplace_back();
    auto group = std::make_shared<UIGroup>(*this, prefabs);
    pages_.back().Groups.push_back(group);
    UpdateCanvasOrder();
    group->SendEnterStack(args);
    return group;
}

void UIStack::RemoveTopGroup(UIPage& page, bool destroy) {
    UIGroupRef group = page.Groups.back();
    page.Groups.pop_back();
    group->SendLeaveStack();
    group->Despawn(destroy);
}

void UIStack::Back(bool destroy) {
    if (pages_.empty()) {
        Engine::Log::Error("没有任何界面可以回退");
        return;
    }
    if (!pages_.back().Groups.empty()) RemoveTopGroup(pages_.back(), destroy);
    if (pages_.empty()) return;
    if (!pages_.back().Groups.empty()) {
        pages_.back().Groups.back()->SendDeOverlay();
        UpdateCanvasOrder();
        return;
    }
    pages_.pop_back();
    if (pages_.empty()) return;
    for (const UIGroupRef& group : pages_.back().Groups) group->SetInstancesActive(true);
    pages_.back().SendDeCover();
    UpdateCanvasOrder();
}

bool UIStack::Contains(const UIGroupRef& group) const {
    return group && std::any_of(pages_.begin(), pages_.end(), [&group](const UIPage& page) {
               return std::find(page.Groups.begin(), page.Groups.end(), group) != page.Groups.end();
           });
}

void UIStack::BackTo(const UIGroupRef& group, bool destroy) {
    if (pages_.empty()) {
        Engine::Log::Error("fail");
        return;
    }
    if (!Contains(group)) {
        Engine::Log::Error("[UIStack] BackTo: the group is not on the stack; nothing was closed");
        return;
    }
    bool crossedPage = false;
    bool lastWasOverlay = false;
    while (!pages_.empty() &&
           (pages_.back().Groups.empty() || pages_.back().Groups.back() != group)) {
        if (!pages_.back().Groups.empty()) RemoveTopGroup(pages_.back(), destroy);
        if (pages_.empty()) return;
        if (pages_.back().Groups.empty()) {
            pages_.pop_back();
            if (pages_.empty()) return;
            crossedPage = true;
            lastWasOverlay = false;
        } else {
            lastWasOverlay = true;
        }
    }
    if (pages_.empty()) return;
    if (crossedPage) {
        for (const UIGroupRef& each : pages_.back().Groups) each->SetInstancesActive(true);
        pages_.back().SendDeCover();
    }
    if (lastWasOverlay) group->SendDeOverlay();
    UpdateCanvasOrder();
}

void UIStack::UpdateCanvasOrder() {
    if (!CreateCanvasPerObject || pages_.empty()) return;
    const int baseOrder = ThisCanvas ? ThisCanvas->SortingOrder() : 0;
    const std::string layer = ThisCanvas ? ThisCanvas->SortingLayerName() : std::string();
    int n = 0;
    for (const UIGroupRef& group : pages_.back().Groups) {
        for (const UIItem& item : group->Items()) {
            if (!item.Instance || !item.Instance->ActiveSelf() || !item.InstanceCanvas) continue;
            Engine::Canvas& canvas = *item.InstanceCanvas;
            canvas.SetOverrideSorting(true);
            canvas.SetSortingLayerName(layer);
            canvas.SetSortingOrder(baseOrder + CanvasSortOffset * n);
            ++n;
        }
    }
}

}  // namespace KUI
