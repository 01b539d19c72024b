#pragma once

namespace UI {

// The account screen, the QR and feedback dialogs and the house-advert dialog.
void RegisterAccountTypes();

}  // namespace UI
