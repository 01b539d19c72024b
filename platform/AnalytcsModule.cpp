#include "platform/AnalytcsModule.h"

namespace GameClient {

void AnalytcsModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) {
    cb();
}

void AnalytcsModule::SetAccount(const std::string&, const std::string&) {}

void AnalytcsModule::SetValid() {}

void AnalytcsModule::Event(const std::string&, const std::string&, const NativeMap&) {}

}  // namespace GameClient
