#pragma once
// Marks a canvas as one whose graphics can be hit: put it on the canvas's node. Graphics whose
// nearest canvas has none (or has it disabled) are drawn but let pointers through.
#include "engine/core/Behaviour.h"
#include "engine/ui/UiPart.h"

namespace Engine {

class GraphicRaycaster final : public Behaviour, public UiPart {
public:
    GraphicRaycaster() : UiPart(this) {}
    UiPartKind PartKind() const override { return UiPartKind::Raycaster; }
};

}  // namespace Engine
