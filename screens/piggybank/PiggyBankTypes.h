#pragma once
// Registers the piggy bank's screen types with the engine's type registry.

namespace UI {

void RegisterPiggyBankTypes();

}  // namespace UI
