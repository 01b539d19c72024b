#pragma once

namespace UI {

// The account screen and the QR and feedback dialogs.
void RegisterAccountTypes();

}  // namespace UI
