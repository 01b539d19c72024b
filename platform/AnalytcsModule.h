#pragma once
// Analytics: named game events reported to the host, and the game-centre session records. Its
// reports do nothing yet; callers can already use the calls they will keep.
#include <string>

#include "client/BaseModule.h"
#include "platform/NativeHost.h"

namespace GameClient {

class AnalytcsModule final : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;

    void SetAccount(const std::string& id, const std::string& name);
    void SetValid();
    void Event(const std::string& eventName, const std::string& label, const NativeMap& parameters);
};

}  // namespace GameClient
