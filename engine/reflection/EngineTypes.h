#pragma once
// Registers the engine's own component types (RectTransform); safe to call more than once.
// Template loading and node dumps call it themselves.

namespace Engine {

void RegisterEngineTypes();

}  // namespace Engine
