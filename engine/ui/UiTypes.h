#pragma once
// Registers the UI's component types (canvases, graphics, controls, groups, masks, effects) with
// their fields, so templates can build them and node dumps show what a screen shows: texts,
// sprite names, interactable states. Safe to call more than once.

namespace Engine {

void RegisterUiTypes();

}  // namespace Engine
