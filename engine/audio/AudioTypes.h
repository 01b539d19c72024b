#pragma once
// Registers AudioSource with its fields for templates and node dumps. Safe to call more than once.

namespace Engine {

void RegisterAudioTypes();

}  // namespace Engine
