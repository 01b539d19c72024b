#include "screens/account/AccountScreenLink.h"

#include "screens/account/QRCodeDialog.h"
#include "screens/account/ZVPassUI.h"
#include "screens/tips/WaitTip.h"

namespace UI {

void AccountScreenLink::ShowAccount(const std::string& appId, GameClient::NativeHandler onLogin,
                                    GameClient::ZVPassUIType page) {
    if (!homeShown_) {
        waiting_ = Waiting{appId, std::move(onLogin), page};
        return;
    }
    ZVPassUI::Show(appId, std::move(onLogin), page);
}

void AccountScreenLink::OnHomeShown() {
    homeShown_ = true;
    if (!waiting_) return;
    Waiting asked = std::move(*waiting_);
    waiting_.reset();
    ZVPassUI::Show(asked.appId, std::move(asked.onLogin), asked.page);
}

void AccountScreenLink::ShowQRCode(const std::string& address) { QRCodeDialog::Show(address); }

void AccountScreenLink::ShowWaiting() { WaitTip::Show(); }

void AccountScreenLink::HideWaiting() { WaitTip::Hide(); }

void AccountScreenLink::Restart() {
    waiting_.reset();
    homeShown_ = false;
}

AccountScreenLink& AccountScreenLink::Shared() {
    static AccountScreenLink link;
    return link;
}

}  // namespace UI
