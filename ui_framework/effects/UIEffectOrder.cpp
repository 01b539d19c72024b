/*
 * Saves the sorting orders of the nested canvases at creation, then rewrites them in late update
 * relative to the nearest canvas above. Each pass starts from the saved orders, so repeated passes
 * do not add up.
 */
#include "ui_framework/effects/UIEffectOrder.h"

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"

namespace UI {

void UIEffectOrder::OnCreated() {
    selfCanvas = GetComponent<Engine::Canvas>();
    if (selfCanvas) selfCanvasOriginOrder = selfCanvas->SortingOrder();
    for (Engine::Canvas* renderer : GetNode()->GetComponentsInChildren<Engine::Canvas>(true)) {
        // The object's own canvas is placed separately at the end of LateUpdate.
        if (renderer == selfCanvas.Get()) continue;
        renderers.emplace_back(renderer);
        originSortOrder.push_back(renderer->SortingOrder());
    }
}

void UIEffectOrder::LateUpdate() {
    Engine::Node* parent = GetNode()->Parent();
    canvas = parent ? parent->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    if (!canvas) {
        Engine::Log::Error("canvas not found in parent");
        // The component stays enabled here, so even with `once` set it tries again next frame.
        return;
    }
    // With the canvas above at 10, an addition of 1 and a saved order of 2, a nested canvas lands
    // at 13.
    const int base = canvas->SortingOrder() + addSortingOrder;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        // Empty entries are skipped, not erased, so both lists keep matching indexes.
        if (!renderers[i]) continue;
        renderers[i]->SetSortingLayerName(canvas->SortingLayerName());
        renderers[i]->SetSortingOrder(base + originSortOrder[i]);
    }
    if (selfCanvas) selfCanvas->SetSortingOrder(base + selfCanvasOriginOrder);
    if (once) SetEnabled(false);
}

void UIEffectOrder::Register() {
    Engine::TypeRegistry::Register<UIEffectOrder>("UIEffectOrder")
        .Field("addSortingOrder", &UIEffectOrder::addSortingOrder)
        .Field("once", &UIEffectOrder::once);
}

}  // namespace UI
