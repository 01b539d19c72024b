/*
 * Signs the player in to the account service and keeps the resulting session. The three logins
 * build a form, post it through `PostLogin` and end in `RequestCallback`, which fills the static
 * session fields, stores the credentials and hands the caller a login object, or null on failure.
 * `AutoLogin` replays the stored credentials through `Login`, while `BindCard` and the user centre
 * address use the token an earlier login left. Service address, web address and app id are read
 * when a request is built, so they must be set first.
 */
#include "platform/account/ZVPassLogin.h"

#include "client/Client.h"
#include "client/Tips.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/application/Application.h"
#include "engine/core/Log.h"
#include "engine/web/WebForm.h"
#include "foundation/engine/SecurePrefs.h"
#include "foundation/json/JObject.h"
#include "net/http/HttpManager.h"
#include "platform/NativeModule.h"
#include "platform/account/AccountScreens.h"
#include "platform/account/LoggedAnswer.h"

namespace GameClient {
namespace {

using KPlugin::SecurePrefs;
using KPlugin::Http::HttpManager;
using KPlugin::Localization::LocalizedUtil;

constexpr const char* REFUSED_TIP = "GAMECLIENT_ZVPASSLOGIN_REQUESTCALLBACK";
constexpr const char* UNREACHABLE_TIP = "GAMECLIENT_ZVPASSLOGIN_REQUESTCALLBACK_1";
// Shown as it stands, whereas the two above are keys that go through `LocalizedUtil::T`.
constexpr const char* BIND_REFUSED_TIP = "实名认证失败";

std::string& ServiceURL() {
    static std::string url;
    return url;
}

std::string& WebURL() {
    static std::string url;
    return url;
}

// Lets paths that begin with a slash be appended directly: "host/api//" becomes "host/api". A text
// of slashes alone becomes empty.
std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// With no client there is no configuration to ask, so nothing is logged.
bool Logging() {
    const Client* client = Client::Ins();
    return client && client->Config.Log;
}

void LogLine(const std::string& line) {
    if (Logging()) Engine::Log::Info(line);
}

// Empty when no client or bridge is running; the request is then still sent, with an empty device
// field.
std::string DeviceID() {
    const Client* client = Client::Ins();
    return client && client->Native ? client->Native->GetDeviceID() : std::string();
}

void ShowWaiting() {
    if (IAccountScreens* screens = AccountScreens::Current()) screens->ShowWaiting();
}

void HideWaiting() {
    if (IAccountScreens* screens = AccountScreens::Current()) screens->HideWaiting();
}

// The service's own "msg" is preferred; `fallback` is shown when it is missing or empty.
void TipOr(const JObject& answer, const std::string& fallback) {
    const std::string message = answer["msg"]->OptString();
    ShowTip(message.empty() ? fallback : message);
}

// A body that is not a JSON object becomes an empty object, so callers can read members without a
// null check and find no "code", which they count as a refusal.
JRef<JObject> ParseAnswer(const Engine::WebRequest& www) {
    return JObject::OptParse(www.Body(), JObject::New());
}

// The answer of the three logins: keeps the account's credentials and hands on the login data.
void RequestCallback(const std::optional<std::string>& error, const Engine::WebRequest& www,
                     const NativeHandler& handler) {
    // Callers may pass an empty handler, so the test is kept in this one place for all outcomes.
    const auto answerWith = [&handler](const JRef<JObject>& login) {
        if (handler) handler(login);
    };
    // The request itself failed. The session fields and stored credentials stay as they were, so a
    // later `AutoLogin` can still use them.
    if (error) {
        LogLine("[ZVPass] RequestCallback: " + *error);
        ShowTip(LocalizedUtil::T(UNREACHABLE_TIP));
        answerWith(nullptr);
        return;
    }
    const JRef<JObject> answer = ParseAnswer(www);
    LogLine("[ZVPass] OnLogin: " + WithoutSecrets(*answer));
    // Zero alone means success. A missing code reads as -1 and so counts as refused.
    if ((*answer)["code"]->OptInt(-1) != 0) {
        TipOr(*answer, LocalizedUtil::T(REFUSED_TIP));
        answerWith(nullptr);
        return;
    }
    const JRef<JObject> data = (*answer)["data"]->OptObject(JObject::New());
    // The stored credentials come from the answer, not from what the player typed, and one that is
    // missing leaves the stored value alone.
    if (const auto username = (*data)["username"]->GetString()) ZVPassLogin::SetUsername(*username);
    if (const auto password = (*data)["password"]->GetString()) ZVPassLogin::SetPassword(*password);
    // Unlike the credentials, these are overwritten on every accepted answer; a missing member
    // gives an empty string or false.
    ZVPassLogin::OpenID = (*data)["open_id"]->OptString();
    ZVPassLogin::Token = (*data)["token"]->OptString();
    ZVPassLogin::isBindCard = (*data)["id_card"]->OptBool(false);

    // What the game's login handler receives. The password is not part of it, and "open_id" in the
    // answer is called "openid" here.
    JRef<JObject> login = JObject::New();
    login->Set("type", std::string(ZVPassLogin::ZVPASS_NAME));
    login->Set("appid", ZVPassLogin::AppID);
    login->Set("openid", ZVPassLogin::OpenID);
    login->Set("token", ZVPassLogin::Token);
    answerWith(login);
}

// The handler is moved into the closure, which keeps it until the answer arrives.
void PostLogin(std::string_view path, const Engine::WebForm& form, NativeHandler handler) {
    HttpManager::SimplePost(ServiceURL() + std::string(path), form,
                            [handler = std::move(handler)](const std::optional<std::string>& error,
                                                           Engine::WebRequest& www) {
                                RequestCallback(error, www, handler);
                            });
}

// The fields of a login by name and of a registration, in the service's order.
Engine::WebForm NameForm(const std::string& username, const std::string& password,
                         const std::string& device) {
    Engine::WebForm form;
    form.AddField("username", username);
    form.AddField("pwd", password);
    form.AddField("appid", ZVPassLogin::AppID);
    form.AddField("device", device);
    form.AddField("version", std::string(ZVPassLogin::ZVPASS_VERSION));
    return form;
}

// Names the account and the device but leaves the password out of the log.
std::string NameLogLine(std::string_view what, const std::string& username,
                        const std::string& device) {
    return "[ZVPass] " + std::string(what) + ": AppID=" + ZVPassLogin::AppID + " Device=" + device +
           " Version=" + std::string(ZVPassLogin::ZVPASS_VERSION) + " Username=" + username;
}

}  // namespace

void ZVPassLogin::SetServiceURL(std::string url) {
    ServiceURL() = WithoutTrailingSlash(std::move(url));
}

void ZVPassLogin::SetWebURL(std::string url) { WebURL() = WithoutTrailingSlash(std::move(url)); }

void ZVPassLogin::SetAppID(std::string appId) { AppID = std::move(appId); }

// Ends the session in memory. The app id goes too and must be set again before the next login,
// while both addresses and the stored credentials remain.
void ZVPassLogin::Reset() {
    AppID.clear();
    OpenID.clear();
    Token.clear();
    isBindCard = false;
}

// Sends no name or password: the form identifies the player by device id alone.
void ZVPassLogin::QuickLogin(NativeHandler handler) {
    const std::string device = DeviceID();
    LogLine("[ZVPass] QuickLogin: AppID=" + AppID + " Device=" + device +
            " Version=" + std::string(ZVPASS_VERSION));
    Engine::WebForm form;
    form.AddField("appid", AppID);
    form.AddField("device", device);
    form.AddField("version", std::string(ZVPASS_VERSION));
    ShowWaiting();
    PostLogin("/ucenter/user/login_with_visitor", form, std::move(handler));
}

void ZVPassLogin::Login(const std::string& username, const std::string& password,
                        NativeHandler handler) {
    const std::string device = DeviceID();
    LogLine(NameLogLine("Login", username, device));
    PostLogin("/ucenter/user/login_with_username", NameForm(username, password, device),
              std::move(handler));
}

void ZVPassLogin::Register(const std::string& username, const std::string& password,
                           NativeHandler handler) {
    const std::string device = DeviceID();
    LogLine(NameLogLine("Register", username, device));
    ShowWaiting();
    PostLogin("/ucenter/user/register_with_username", NameForm(username, password, device),
              std::move(handler));
}

// Needs the token of an earlier login, which the form carries to say whose account the card
// belongs to.
void ZVPassLogin::BindCard(const std::string& cardName, const std::string& cardId,
                           std::function<void(bool bound)> handler) {
    Engine::WebForm form;
    form.AddField("cardname", cardName);
    form.AddField("cardid", cardId);
    form.AddField("token", Token);
    ShowWaiting();
    HttpManager::SimplePost(ServiceURL() + "/ucenter/user/bind_card", form,
                            [handler = std::move(handler)](const std::optional<std::string>& error,
                                                           Engine::WebRequest& www) {
                                HideWaiting();
                                // Cleared before the outcome is known, so a failed request ends as
                                // not bound even if the flag was true before.
                                isBindCard = false;
                                if (!error) {
                                    const JRef<JObject> answer = ParseAnswer(www);
                                    // A code of 0 sets the flag; another code, or none (read as
                                    // -1), leaves it false and shows a tip.
                                    isBindCard = (*answer)["code"]->OptInt(-1) == 0;
                                    if (!isBindCard) TipOr(*answer, BIND_REFUSED_TIP);
                                    LogLine("[ZVPass] BindCard: " + WithoutSecrets(*answer));
                                } else {
                                    ShowTip(*error);
                                    LogLine("[ZVPass] BindCard Error: " + *error);
                                }
                                // Runs last, so the handler already sees the new `isBindCard`.
                                if (handler) handler(isBindCard);
                            });
}

void ZVPassLogin::AutoLogin(NativeHandler handler) {
    const std::string username = Username();
    const std::string password = Password();
    // With either one missing no request is sent, and the handler gets null at once, inside this
    // call.
    if (username.empty() || password.empty()) {
        if (handler) handler(nullptr);
        return;
    }
    Login(username, password, std::move(handler));
}

std::string ZVPassLogin::FindPassword() { return ServiceURL() + std::string(RESET_PASSWORD_PATH); }

std::string ZVPassLogin::UserAgreement() { return ServiceURL() + std::string(TERMS_PATH); }

std::string ZVPassLogin::PrivacyPolicy() { return ServiceURL() + std::string(PRIVACY_PATH); }

// Packs the session into a single "data" parameter as JSON text. It is escaped because quotes,
// braces or an ampersand in a value would otherwise break up the query.
std::string ZVPassLogin::UserCenterURL() {
    JRef<JObject> data = JObject::New();
    data->Set("appid", AppID);
    data->Set("device", DeviceID());
    data->Set("openid", OpenID);
    data->Set("token", Token);
    data->Set("username", Username());
    data->Set("redirect", false);
    return WebURL() + std::string(USER_CENTER_PATH) +
           "?data=" + Engine::FormEscape(data->ToString());
}

void ZVPassLogin::OpenUserCenter() {
    const std::string address = UserCenterURL();
    // Logs the address without its query, because the query carries the token.
    LogLine("[ZVPass] OpenUserCenter: Url=" + WebURL() + std::string(USER_CENTER_PATH));
    const Client* client = Client::Ins();
    // In TV mode the address is shown as a QR code instead of being opened here. The return
    // applies even without screens, so this mode never falls through to `OpenURL`.
    if (client && client->Config.TVMode) {
        if (IAccountScreens* screens = AccountScreens::Current()) {
            screens->ShowQRCode(address);
        } else {
            Engine::Log::Warning("[ZVPass] no screens to show the user centre's QR code on");
        }
        return;
    }
    Engine::Application::OpenURL(address);
}

// Read from the preferences on each call, so it outlasts `Reset`; `AutoLogin` takes an empty
// result as no stored account.
std::string ZVPassLogin::Username() { return SecurePrefs::GetString(ZVPASS_USERNAME); }

void ZVPassLogin::SetUsername(std::string_view username) {
    SecurePrefs::SetString(ZVPASS_USERNAME, username);
}

std::string ZVPassLogin::Password() { return SecurePrefs::GetString(ZVPASS_PASSWORD); }

void ZVPassLogin::SetPassword(std::string_view password) {
    SecurePrefs::SetString(ZVPASS_PASSWORD, password);
}

bool ZVPassLogin::UserAgree() { return SecurePrefs::GetBool(ZVPASS_USERAGREE); }

void ZVPassLogin::SetUserAgree(bool agreed) { SecurePrefs::SetBool(ZVPASS_USERAGREE, agreed); }

}  // namespace GameClient
