/*
 * Copies the mask's canvas rectangle into a field, or an empty one without a mask.
 */
#include "ui_framework/mesh/DebugRectMask2D.h"

#include "engine/reflection/TypeRegistry.h"

namespace UI {

void DebugRectMask2D::Follow() {
    // Looked up again while unset, so a later mask is found.
    if (!Mask) Mask = GetComponent<Engine::RectMask2D>();
    maskRect = Mask ? Mask->CanvasRect() : Engine::FloatRect{};
}

void DebugRectMask2D::Register() {
    Engine::TypeRegistry::Register<DebugRectMask2D>("DebugRectMask2D")
        .Field("Mask", &DebugRectMask2D::Mask);
}

}  // namespace UI
