#pragma once
// Login: the host's own login, or the maker's account service, chosen by the configuration. For
// now it holds the login data the host sent with its start-up answer; the account service and
// the automatic login at start are still to come, and its calls do nothing yet.
#include "client/BaseModule.h"
#include "platform/NativeDelegate.h"

namespace GameClient {

class LoginModule final : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;

    // Not yet available: the handler gets no login at once.
    void Login(bool autoVisitor, const NativeHandler& handler);
    void Logout();
    void OpenUserCenter();

    // The current login, from the host's start-up answer; absent when there is none.
    JRef<JObject> LoginData;
};

}  // namespace GameClient
