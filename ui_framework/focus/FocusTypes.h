#pragma once
// Registers the navigation behaviours under the names screen templates use.
namespace KPlugin::Focus {

void RegisterFocusTypes();

}  // namespace KPlugin::Focus
