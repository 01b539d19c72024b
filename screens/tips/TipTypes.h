#pragma once
// Every component type of the toasts, waits and fades that scenes and templates may name.
namespace UI {

void RegisterTipTypes();

}  // namespace UI
