/*
 * Sends each login request down one of two routes, the account service's screens or the host
 * bridge, according to UseZuvo. Init settles that switch and, on the account route, holds back its
 * completion callback until the automatic login has answered. The answer is kept in LoginData,
 * where null means nobody is signed in.
 */
#include "platform/LoginModule.h"

#include "client/Client.h"
#include "engine/core/Log.h"
#include "platform/NativeModule.h"
#include "platform/account/AccountScreens.h"
#include "platform/account/ZVPassLogin.h"

namespace GameClient {
namespace {

void ShowAccount(const std::string& appId, NativeHandler onLogin, ZVPassUIType page) {
    if (IAccountScreens* screens = AccountScreens::Current()) {
        screens->ShowAccount(appId, std::move(onLogin), page);
    } else {
        Engine::Log::Warning("[Login] no account screen to open");
        // Without a screen the handler still gets a null login, so a caller waiting for an answer
        // is not left hanging.
        if (onLogin) onLogin(nullptr);
    }
}

}  // namespace

void LoginModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) {
    Client* client = Client::Ins();
    if (client && client->Native)
        client->Native->RegisterEvent("User.Logout", [this](const JRef<JObject>&) { DoLogout(); });
    if (!client) {
        cb();
        return;
    }
    ClientConfig& config = client->Config;
    // Must come before the test below, so a player with a stored name takes the account route in
    // this same start.
    if (!config.UseZuvo && !ZVPassLogin::Username().empty()) config.UseZuvo = true;
    if (!config.UseZuvo) {
        cb();
        return;
    }
    ZVPassLogin::SetAppID(config.ZuvoAppID);
    ZVPassLogin::AutoLogin([this, cb = std::move(cb)](const JRef<JObject>& login) {
        // Stored before cb runs, so whatever start-up does next already sees the login.
        LoginData = login;
        Engine::Log::Info(login ? "[Login] signed in automatically as " + ZVPassLogin::Username()
                                : std::string("[Login] no automatic login"));
        cb();
        // Opened after cb, so the binding page does not hold up start-up. A failed login leaves
        // LoginData null and skips it.
        if (LoginData && !ZVPassLogin::isBindCard)
            ShowAccount(ZVPassLogin::AppID, {}, ZVPassUIType::BindCard);
    });
}

void LoginModule::Login(bool autoVisitor, const NativeHandler& handler) {
    Client* client = Client::Ins();
    if (!client) return;
    if (client->Config.UseZuvo) {
        ShowAccount(client->Config.ZuvoAppID, handler, ZVPassUIType::Login);
        return;
    }
    if (!client->Native) return;
    JRef<JObject> ext = JObject::New();
    ext->Set("autoVisitor", autoVisitor);
    ext->Set("deviceid", client->Native->GetDeviceID());
    client->Native->Login(ext, handler);
}

void LoginModule::Logout() {
    if (Client* client = Client::Ins(); client && client->Native) client->Native->Logout();
}

void LoginModule::OpenUserCenter() {
    Client* client = Client::Ins();
    if (!client) return;
    if (client->Config.UseZuvo) {
        // Set again here because OpenUserCenter takes no id, and Init sets it only when the
        // account route was on at start.
        ZVPassLogin::SetAppID(client->Config.ZuvoAppID);
        ZVPassLogin::OpenUserCenter();
    } else if (client->Native) {
        client->Native->OpenUserCenter();
    }
}

}  // namespace GameClient
