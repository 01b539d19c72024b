/*
 * Registers a component that carries a preferred width and height, -1 each unless set.
 */
#include "ui_framework/scroll/LayoutElement.h"

#include "engine/reflection/TypeRegistry.h"

namespace UI {

void LayoutElement::Register() {
    Engine::TypeRegistry::Register<LayoutElement>("LayoutElement")
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight);
}

}  // namespace UI
