#pragma once
// Registers the list's component types for templates, once; later calls do nothing.
namespace UI {

void RegisterScrollTypes();

}  // namespace UI
