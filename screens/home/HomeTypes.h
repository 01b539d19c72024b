#pragma once
// Every component type of the home screens and the launcher that scenes and templates may name.
namespace UI {

void RegisterHomeTypes();

}  // namespace UI
