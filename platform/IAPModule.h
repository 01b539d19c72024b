#pragma once
// In-app purchases: the product catalogue, prices, buying, restoring and granting. The catalogue
// stays empty for now and nothing is bought or granted; the handlers get their answer at once.
#include "client/BaseModule.h"
#include "foundation/json/JArray.h"

namespace GameClient {

using KPlugin::Data::Json::JArray;

class IAPModule final : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;

    // The handler runs at once; the catalogue stays empty.
    void UpdateProducts(const std::function<void()>& handler);
    // No pay results yet: the handler gets none.
    void QueryResults(const std::function<void(const JRef<JArray>&)>& handler);
    // Grants nothing yet.
    void UpdateResults(const JRef<JArray>& results, bool restore);
};

}  // namespace GameClient
