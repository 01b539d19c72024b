/*
 * Forwards the account client's screen requests to the static Show and Hide functions of the
 * screens, keeping no state of its own.
 */
#include "screens/account/AccountScreenLink.h"

#include "screens/account/QRCodeDialog.h"
#include "screens/account/ZVPassUI.h"
#include "screens/tips/WaitTip.h"

namespace UI {

void AccountScreenLink::ShowAccount(const std::string& appId, GameClient::NativeHandler onLogin,
                                    GameClient::ZVPassUIType page) {
    ZVPassUI::Show(appId, std::move(onLogin), page);
}

void AccountScreenLink::ShowQRCode(const std::string& address) { QRCodeDialog::Show(address); }

void AccountScreenLink::ShowWaiting() { WaitTip::Show(); }

void AccountScreenLink::HideWaiting() { WaitTip::Hide(); }

// The one instance is built on first use and lives until the program ends.
AccountScreenLink& AccountScreenLink::Shared() {
    static AccountScreenLink link;
    return link;
}

}  // namespace UI
