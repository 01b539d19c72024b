#pragma once

namespace UI {

// Registers the shaped images, the screen masks and their helpers for templates, once; later
// calls do nothing.
void RegisterMeshTypes();

}  // namespace UI
