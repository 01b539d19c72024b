#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SortingLayers.h"

namespace Engine {
namespace {

struct Layer {
    Canvas* canvas;
    int sortingLayer;
    int sortingOrder;
};

// What a node hands down to its children.
struct Inherited {
    Affine toPixels;
    std::optional<FloatRect> clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool raycaster = false;
};

template <typename T>
T* Live(const Node& node) {
    for (T* component : node.GetComponents<T>())
        if (component->IsActiveAndEnabled()) return component;
    return nullptr;
}

template <typename T>
bool HasDisabled(const Node& node) {
    for (T* component : node.GetComponents<T>())
        if (!component->Enabled()) return true;
    return false;
}

std::optional<FloatRect> Intersect(const std::optional<FloatRect>& clip, const FloatRect& rect) {
    return clip ? clip->Intersect(rect) : rect;
}

bool HasRaycaster(const Node& node) { return Live<GraphicRaycaster>(node) != nullptr; }

void FindLayers(Node* node, std::vector<Layer>& layers) {
    if (!node->ActiveInHierarchy() || HasDisabled<Canvas>(*node)) return;
    if (Canvas* canvas = Live<Canvas>(*node); canvas && canvas->IsSortingRoot())
        layers.push_back({canvas, SortingLayers::Order(canvas->SortingLayerName()), canvas->SortingOrder()});
    for (Node* child : node->Children()) FindLayers(child, layers);
}

// The canvas groups on the node change what its subtree inherits.
void ApplyGroups(const Node& node, Inherited& state) {
    for (CanvasGroup* group : node.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        state.alpha *= group->GetAlpha();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
}

void ApplyMask(const Node& node, Inherited& state) {
    if (!Live<RectMask2D>(node)) return;
    if (const RectTransform* rect = node.GetRectTransform())
        state.clip = Intersect(state.clip, PixelBounds(state.toPixels, rect->GetRect()));
}

// What a layer's canvas node starts from: a root canvas maps straight onto the surface; a nested
// one inherits the masks, groups and transform of the path down from its root.
Inherited LayerStart(Canvas& canvas) {
    Inherited state;
    Canvas* root = FindRootCanvas(*canvas.GetNode());
    std::vector<const Node*> path;
    for (const Node* up = canvas.GetNode(); up; up = up->Parent()) path.push_back(up);
    std::reverse(path.begin(), path.end());
    bool belowRoot = false;
    for (const Node* node : path) {
        if (node == root->GetNode()) {
            state.toPixels = RootToPixels(*root);
            belowRoot = true;
        } else if (belowRoot) {
            state.toPixels = state.toPixels * LocalMatrix(*node);
        }
        ApplyGroups(*node, state);
        if (belowRoot && node != canvas.GetNode()) ApplyMask(*node, state);
    }
    state.raycaster = HasRaycaster(*canvas.GetNode());
    return state;
}

void Visit(Node* node, Inherited state, bool isLayerTop, std::vector<PlacedGraphic>& out) {
    if (!node->ActiveInHierarchy() || HasDisabled<Canvas>(*node)) return;
    if (!isLayerTop) {
        if (Canvas* canvas = Live<Canvas>(*node)) {
            if (canvas->IsSortingRoot()) return;  // drawn as a layer of its own
            state.raycaster = HasRaycaster(*node);
        }
        state.toPixels = state.toPixels * LocalMatrix(*node);
        ApplyGroups(*node, state);
    }
    if (node->GetRectTransform()) {
        for (Graphic* graphic : node->GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) continue;
            const bool hittable = graphic->RaycastTarget() && state.blocksRaycasts && state.raycaster;
            out.push_back({graphic, state.toPixels, state.clip, state.alpha, hittable});
        }
    }
    ApplyMask(*node, state);
    for (Node* child : node->Children()) Visit(child, state, false, out);
}

}  // namespace

std::vector<PlacedGraphic> WalkCanvases(const World& world) {
    std::vector<Layer> layers;
    for (Node* root : world.Roots()) FindLayers(root, layers);
    for (Node* root : world.PersistentRoots()) FindLayers(root, layers);
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& x, const Layer& y) {
        if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
        return x.sortingOrder < y.sortingOrder;
    });

    std::vector<PlacedGraphic> placed;
    for (const Layer& layer : layers) Visit(layer.canvas->GetNode(), LayerStart(*layer.canvas), true, placed);
    return placed;
}

}  // namespace Engine
