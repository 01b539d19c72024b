#pragma once
// A button: a click on it (down and up on it with no drag between, or a tap sent to its node)
// calls its listeners, unless it cannot be used.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace Engine
