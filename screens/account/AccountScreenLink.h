#pragma once
// The account client's way to the screens: the account screen, the QR dialog and the waiting
// indicator on the launcher's stack. The launcher installs it while it runs.
#include "platform/account/AccountScreens.h"

namespace UI {

class AccountScreenLink final : public GameClient::IAccountScreens {
public:
    void ShowAccount(const std::string& appId, GameClient::NativeHandler onLogin,
                     GameClient::ZVPassUIType page) override;
    void ShowQRCode(const std::string& address) override;
    void ShowWaiting() override;
    void HideWaiting() override;

    static AccountScreenLink& Shared();
};

}  // namespace UI
