#pragma once
// What the account client needs from the screens above it: the account screen, the QR dialog and
// the waiting indicator. The screens install themselves when the launcher starts; until then (and
// in runs without screens) an ask to open a screen is logged and the indicator does nothing.
#include <string>

#include "client/PlatformLink.h"

namespace GameClient {

// The pages of the account screen.
enum class ZVPassUIType {
    UserAgreement = 0,
    Login = 1,
    Register = 2,
    FindPassword = 3,
    BindCard = 4,
    About = 5
};

class IAccountScreens {
public:
    virtual ~IAccountScreens() = default;
    // The handler gets the login object, or nothing when the screen closes without one; it may be
    // empty.
    virtual void ShowAccount(const std::string& appId, NativeHandler onLogin,
                             ZVPassUIType page) = 0;
    virtual void ShowQRCode(const std::string& address) = 0;
    virtual void ShowWaiting() = 0;
    virtual void HideWaiting() = 0;
};

namespace AccountScreens {

// Null uninstalls; the screens stay the caller's.
void Install(IAccountScreens* screens);
IAccountScreens* Current();

}  // namespace AccountScreens

}  // namespace GameClient
