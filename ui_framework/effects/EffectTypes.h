#pragma once

namespace UI {

// Registers the component tweeners, button effects, effect ordering and text and sprite loaders
// for templates, once; later calls do nothing.
void RegisterEffectTypes();

}  // namespace UI
