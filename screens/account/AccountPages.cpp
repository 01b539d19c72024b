/*
 * Hands web addresses to the host's native view through the client; the terms and privacy
 * addresses come from ZVPassLogin.
 */
#include "screens/account/AccountPages.h"

#include "client/Client.h"
#include "engine/core/Log.h"
#include "platform/NativeModule.h"
#include "platform/account/ZVPassLogin.h"

namespace UI::AccountPages {

void Open(const std::string& address) {
    GameClient::Client* client = GameClient::Client::Ins();
    // Without a client or native module the request is only logged, and the caller is not told.
    if (!client || !client->Native) {
        Engine::Log::Warning("[Account] no host to open " + address + " in");
        return;
    }
    client->Native->OpenNativeView(address);
}

void OpenTerms() { Open(GameClient::ZVPassLogin::UserAgreement()); }

void OpenPrivacy() { Open(GameClient::ZVPassLogin::PrivacyPolicy()); }

}  // namespace UI::AccountPages
