#pragma once

namespace UI {

// Registers the small home widgets, and the button effects and text helpers they sit beside in
// templates, once; later calls do nothing.
void RegisterWidgetTypes();

}  // namespace UI
