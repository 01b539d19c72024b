/*
 * Registers the account area's three types, each of whose Register methods does its work only
 * once.
 */
#include "screens/account/AccountTypes.h"

#include "screens/account/FeedBackDialog.h"
#include "screens/account/QRCodeDialog.h"
#include "screens/account/ZVPassUI.h"

namespace UI {

void RegisterAccountTypes() {
    ZVPassUI::Register();
    QRCodeDialog::Register();
    FeedBackDialog::Register();
}

}  // namespace UI
