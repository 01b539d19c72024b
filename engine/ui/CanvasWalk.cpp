/*
 * Collects the canvases that form layers in one descent of the tree, sorts them, then visits each
 * layer's subtree from a start state composed along the path above it. State goes down by value,
 * so siblings never see each other's clip, alpha or transform. A single Parts is shared by both
 * descents and overwritten at each node read, so what it holds must be used before moving on to a
 * child. A visit stops at a nested layer, which gets a visit of its own.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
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
    // Taken from the nearest canvas instead of being combined down the path.
    bool raycaster = false;
};

// The UI parts of one node, from one pass over its components.
struct Parts {
    Canvas* canvas = nullptr;  // enabled
    bool disabledCanvas = false;
    bool raycaster = false;
    bool mask = false;
    float alpha = 1;
    bool blocksRaycasts = true;
    std::vector<Graphic*> graphics;  // enabled
    std::vector<MeshModifier*> modifiers;

    // Sorts the components by part kind without a dynamic_cast. Modifiers do need one, so their
    // extra pass runs only when asked for, and only if the node has a live graphic and a component
    // that is no UI part.
    void Read(const Node& node, bool withModifiers) {
        *this = Parts{};
        bool others = false;
        for (int i = 0; i < node.ComponentCount(); ++i) {
            Component* component = node.ComponentAt(i);
            // Skipped before `others` is set, or a node with just a graphic would run the modifier
            // pass for nothing.
            if (component == node.GetRectTransform()) continue;
            UiPart* part = UiPart::Of(component);
            if (!part) {
                others = true;
                continue;
            }
            // The cast is unchecked, so a component that is a UI part has to be a Behaviour.
            auto* behaviour = static_cast<Behaviour*>(component);
            const bool live = behaviour->IsActiveAndEnabled();
            switch (part->PartKind()) {
                case UiPartKind::Canvas:
                    // One disabled canvas hides the node even if another canvas on it is enabled.
                    if (!behaviour->Enabled())
                        disabledCanvas = true;
                    else if (live && !canvas)
                        canvas = static_cast<Canvas*>(part);
                    break;
                case UiPartKind::Raycaster:
                    raycaster = raycaster || live;
                    break;
                case UiPartKind::Group:
                    if (live) {
                        const auto* group = static_cast<CanvasGroup*>(part);
                        alpha *= group->GetAlpha();
                        blocksRaycasts = blocksRaycasts && group->BlocksRaycasts();
                    }
                    break;
                case UiPartKind::Mask:
                    mask = mask || live;
                    break;
                case UiPartKind::Graphic:
                    if (live) graphics.push_back(static_cast<Graphic*>(part));
                    break;
            }
        }
        // Only graphics have their meshes modified.
        if (withModifiers && others && !graphics.empty()) ReadModifiers(node);
    }

private:
    void ReadModifiers(const Node& node) {
        for (int i = 0; i < node.ComponentCount(); ++i) {
            Component* component = node.ComponentAt(i);
            auto* modifier = dynamic_cast<MeshModifier*>(component);
            if (!modifier) continue;
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            // A modifier that is no Behaviour has no enabled state, so it counts as on.
            if (!behaviour || behaviour->IsActiveAndEnabled()) modifiers.push_back(modifier);
        }
    }
};

// No clip yet means unbounded, so the first mask's rectangle is taken as it is.
std::optional<FloatRect> Intersect(const std::optional<FloatRect>& clip, const FloatRect& rect) {
    return clip ? clip->Intersect(rect) : rect;
}

void FindLayers(Node* node, Parts& parts, std::vector<Layer>& layers) {
    if (!node->ActiveInHierarchy()) return;
    parts.Read(*node, false);
    // Ends the descent, so canvases further down that override sorting are hidden as well.
    if (parts.disabledCanvas) return;
    if (Canvas* canvas = parts.canvas; canvas && canvas->IsSortingRoot())
        layers.push_back(
            {canvas, SortingLayers::Order(canvas->SortingLayerName()), canvas->SortingOrder()});
    for (Node* child : node->Children()) FindLayers(child, parts, layers);
}

void ApplyGroups(const Parts& parts, Inherited& state) {
    state.alpha *= parts.alpha;
    state.blocksRaycasts = state.blocksRaycasts && parts.blocksRaycasts;
}

// A rotated mask clips to the upright box around it, not to its own outline.
void ApplyMask(const Node& node, const Parts& parts, Inherited& state) {
    if (!parts.mask) return;
    if (const RectTransform* rect = node.GetRectTransform())
        state.clip = Intersect(state.clip, PixelBounds(state.toPixels, rect->GetRect()));
}

// What a layer's canvas node starts from: a root canvas maps straight onto the surface; a nested
// one inherits the masks, groups and transform of the path down from its root.
Inherited LayerStart(Canvas& canvas, Parts& parts) {
    Inherited state;
    // Not null here: the layer's canvas was found active and enabled, so the search finds at least
    // that one.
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
        parts.Read(*node, false);
        // Groups above the root still count, though transforms and masks up there do not.
        ApplyGroups(parts, state);
        // The canvas node's own mask is left to Visit, which applies it after placing that node's
        // graphics.
        if (belowRoot && node != canvas.GetNode()) ApplyMask(*node, parts, state);
    }
    // The path ends at the canvas's node, so the parts still describe that node.
    state.raycaster = parts.raycaster;
    return state;
}

void Visit(Node* node, Inherited state, bool isLayerTop, Parts& parts,
           std::vector<PlacedGraphic>& out) {
    if (!node->ActiveInHierarchy()) return;
    parts.Read(*node, true);
    if (parts.disabledCanvas) return;
    // The top's transform and groups are already in its start state; applying them again would
    // turn an alpha of 0.5 into 0.25.
    if (!isLayerTop) {
        if (parts.canvas) {
            if (parts.canvas->IsSortingRoot()) return;  // drawn as a layer of its own
            state.raycaster = parts.raycaster;
        }
        state.toPixels = state.toPixels * LocalMatrix(*node);
        ApplyGroups(parts, state);
    }
    if (const RectTransform* rect = node->GetRectTransform(); rect && !parts.graphics.empty()) {
        const Rect local = rect->GetRect();
        for (Graphic* graphic : parts.graphics) {
            const bool hittable =
                graphic->RaycastTarget() && state.blocksRaycasts && state.raycaster;
            out.push_back({graphic, local, state.toPixels, state.clip, state.alpha, hittable,
                           parts.modifiers});
        }
    }
    // Comes after the node's own graphics, so a mask clips its descendants but not them.
    ApplyMask(*node, parts, state);
    // The parts are read afresh by each child, so they may be reused below.
    for (Node* child : node->Children()) Visit(child, state, false, parts, out);
}

}  // namespace

std::vector<PlacedGraphic> WalkCanvases(const World& world) {
    Parts parts;
    std::vector<Layer> layers;
    for (Node* root : world.Roots()) FindLayers(root, parts, layers);
    for (Node* root : world.PersistentRoots()) FindLayers(root, parts, layers);
    // Must be stable, so that layers with equal keys keep the hierarchy order they were found in.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& x, const Layer& y) {
        if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
        return x.sortingOrder < y.sortingOrder;
    });

    std::vector<PlacedGraphic> placed;
    for (const Layer& layer : layers) {
        const Inherited start = LayerStart(*layer.canvas, parts);
        Visit(layer.canvas->GetNode(), start, true, parts, placed);
    }
    return placed;
}

}  // namespace Engine
