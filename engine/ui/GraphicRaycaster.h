#pragma once
// Marks a canvas as one whose graphics can be hit: put it on the canvas's node. Graphics whose
// nearest canvas has none (or has it disabled) are drawn but let pointers through.
#include "engine/core/Behaviour.h"

namespace Engine {

class GraphicRaycaster final : public Behaviour {};

}  // namespace Engine
