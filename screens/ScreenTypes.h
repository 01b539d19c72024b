#pragma once

namespace UI {

// Registers every screen, dialog and screen behaviour with the type registry, so the templates can
// name them. Each area of screens/ adds its own registration here.
void RegisterScreenTypes();

}  // namespace UI
