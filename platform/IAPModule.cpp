#include "platform/IAPModule.h"

namespace GameClient {

void IAPModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) { cb(); }

void IAPModule::UpdateProducts(const std::function<void()>& handler) {
    if (handler) handler();
}

void IAPModule::QueryResults(const std::function<void(const JRef<JArray>&)>& handler) {
    if (handler) handler({});
}

void IAPModule::UpdateResults(const JRef<JArray>&, bool) {}

}  // namespace GameClient
