#include "platform/LoginModule.h"

namespace GameClient {

void LoginModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) { cb(); }

void LoginModule::Login(bool, const NativeHandler& handler) {
    if (handler) handler({});
}

void LoginModule::Logout() {}

void LoginModule::OpenUserCenter() {}

}  // namespace GameClient
