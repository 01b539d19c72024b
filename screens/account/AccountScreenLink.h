#pragma once
// The account client's way to the screens: the account screen, the QR dialog and the waiting
// indicator on the launcher's stack. The launcher installs it while it runs.
//
// The login module asks for the binding page during start-up, before the home screen exists;
// the home screen would cover it, so such an ask waits until the launcher has opened it.
#include <optional>

#include "platform/account/AccountScreens.h"

namespace UI {

class AccountScreenLink final : public GameClient::IAccountScreens {
public:
    void ShowAccount(const std::string& appId, GameClient::NativeHandler onLogin,
                     GameClient::ZVPassUIType page) override;
    void ShowQRCode(const std::string& address) override;
    void ShowWaiting() override;
    void HideWaiting() override;

    // The launcher's home screen is open: an account screen asked for before it opens now.
    void OnHomeShown();
    // A new launcher: no home screen yet, nothing waiting.
    void Restart();

    static AccountScreenLink& Shared();

private:
    struct Waiting {
        std::string appId;
        GameClient::NativeHandler onLogin;
        GameClient::ZVPassUIType page;
    };
    std::optional<Waiting> waiting_;
    bool homeShown_ = false;
};

}  // namespace UI
