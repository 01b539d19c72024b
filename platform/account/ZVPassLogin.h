#pragma once
// The client of the maker's account service: visitor login, login by user name, registration
// and identity-card binding as form posts through the request pump (20-second time-out), each
// answered {"code": 0 for success, "msg", "data"}; the addresses of its terms, privacy and
// password-reset pages and of the web user centre. The user name and password of the last
// successful login are kept in the enciphered settings, so the next start logs in by itself; they
// are never written to the log.
//
// The service's and the web front's base addresses are settings of the run (SetServiceURL,
// SetWebURL); with none a request fails at once, as an unreachable service would.
#include <functional>
#include <string>
#include <string_view>

#include "client/PlatformLink.h"

namespace GameClient {

class ZVPassLogin {
public:
    ZVPassLogin() = delete;

    static constexpr std::string_view ZVPASS_NAME = "zuvo";
    static constexpr std::string_view ZVPASS_APPID = "ZVPass_AppID";
    static constexpr std::string_view ZVPASS_VERSION = "1000000";
    static constexpr std::string_view ZVPASS_USERNAME = "ZVPass_Username";
    static constexpr std::string_view ZVPASS_PASSWORD = "ZVPass_Password";
    static constexpr std::string_view ZVPASS_USERAGREE = "ZVPass_UserAgree";
    static constexpr std::string_view TERMS_PATH = "/ucenter/user/license.html";
    static constexpr std::string_view PRIVACY_PATH = "/ucenter/user/privacy.html";
    static constexpr std::string_view RESET_PASSWORD_PATH = "/ucenter/user/reset_password.html";
    static constexpr std::string_view USER_CENTER_PATH = "/user/my.html";
    static constexpr std::string_view LoginTip =
        "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

    // The run's addresses, such as "http://127.0.0.1:8642"; a trailing "/" is dropped.
    static void SetServiceURL(std::string url);
    static void SetWebURL(std::string url);

    static void SetAppID(std::string appId);
    // Forgets the app id, open id, token and binding of this run (a new run in tests).
    static void Reset();

    // Each handler gets the login data {"type": "zuvo", "appid", "openid", "token"}, or nothing
    // after a transport error or a refusal (the player is told which in a tip).
    static void QuickLogin(NativeHandler handler);
    static void Login(const std::string& username, const std::string& password,
                      NativeHandler handler);
    static void Register(const std::string& username, const std::string& password,
                         NativeHandler handler);
    // The handler is told whether the account is bound now.
    static void BindCard(const std::string& cardName, const std::string& cardId,
                         std::function<void(bool bound)> handler);
    // Logs in with the stored user name and password; nothing is sent, and the handler gets
    // nothing at once, when either is empty.
    static void AutoLogin(NativeHandler handler);

    static std::string FindPassword();
    static std::string UserAgreement();
    static std::string PrivacyPolicy();
    // The web user centre with this login in its query (every query value percent-encoded).
    static std::string UserCenterURL();
    // In television mode the address goes to the QR dialog, else to the system browser.
    static void OpenUserCenter();

    static std::string Username();
    static void SetUsername(std::string_view username);
    static std::string Password();
    static void SetPassword(std::string_view password);
    static bool UserAgree();
    static void SetUserAgree(bool agreed);

    static inline std::string AppID;
    static inline std::string OpenID;
    static inline std::string Token;
    static inline bool isBindCard = false;
};

}  // namespace GameClient
