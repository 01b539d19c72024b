#pragma once
// A canvas: the root of a tree of UI graphics that is drawn, and hit, as one layer. Root canvases
// cover the canvas surface (scaled by a CanvasScaler on the same node) and are ordered by sorting
// layer, then sort order, then hierarchy order. A canvas nested in another draws as part of it
// unless it overrides sorting, which makes it a layer of its own with its own order (a screen
// stack gives every screen such a canvas). Graphics are only hit through a canvas whose node
// also carries a GraphicRaycaster.
//
// The node needs a RectTransform; a root canvas drives its size to the surface in canvas units.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiPart.h"

namespace Engine {

class Canvas : public Behaviour, public UiPart {
public:
    Canvas() : UiPart(this) {}
    UiPartKind PartKind() const final { return UiPartKind::Canvas; }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    // No active, enabled canvas above it.
    bool IsRootCanvas() const;
    // The root canvas this one belongs to (itself for a root).
    Canvas* RootCanvas() const;
    // Canvas pixels per canvas unit: the root's scaler's factor, 1 without a scaler.
    float ScaleFactor() const;
    // Draws as a layer of its own: a root, or a nested canvas that overrides sorting.
    bool IsSortingRoot() const { return overrideSorting_ || IsRootCanvas(); }

protected:
    void OnEnabled() override;

private:
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    bool overrideSorting_ = false;
};

}  // namespace Engine
