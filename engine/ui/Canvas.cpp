/*
 * Works out a canvas's place by walking up its parents at each call and caches nothing, so moving
 * a node or disabling a canvas shows in the next answer.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/CanvasSurface.h"

namespace Engine {

bool Canvas::IsRootCanvas() const {
    for (const Node* up = GetNode()->Parent(); up; up = up->Parent())
        for (const Canvas* canvas : up->GetComponents<Canvas>())
            if (canvas->IsActiveAndEnabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = FindRootCanvas(*GetNode());
    // The search finds nothing when neither this canvas nor one above it is active, and this one
    // then stands as its own root.
    return root ? root : const_cast<Canvas*>(this);
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    const auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(CanvasSurface::Size()) : 1;
}

void Canvas::OnEnabled() {
    // Layout code that runs before the first frame is drawn reads the root's size.
    if (IsRootCanvas()) FitRootToSurface(*this);
}

}  // namespace Engine
