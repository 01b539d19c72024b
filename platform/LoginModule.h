#pragma once
// Login: the host's own login, or the maker's account service, chosen by the configuration's
// "UseZuvo" (switched on by itself once a user name is stored). With the account service the
// module logs in with the stored credentials at start, and start-up waits for that answer (at
// most the request's time-out); an account without a verified identity card is then shown the
// binding page.
#include "client/BaseModule.h"
#include "platform/NativeDelegate.h"

namespace GameClient {

class LoginModule final : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;

    // With the account service the account screen's login page, whose handler gets the login;
    // else the host's login with {"autoVisitor", "deviceid"}, whose answer goes to the handler.
    void Login(bool autoVisitor, const NativeHandler& handler);
    void Logout();
    void OpenUserCenter();
    // The host's "User.Logout" event: nothing to forget here.
    void DoLogout() {}

    // The current login: the host's start-up answer, or the account service's automatic login;
    // absent when there is none.
    JRef<JObject> LoginData;
};

}  // namespace GameClient
