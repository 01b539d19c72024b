/*
 * Passes a click on to the onClick listeners while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke([this] { return "click of " + Describe(); });
}

}  // namespace Engine
