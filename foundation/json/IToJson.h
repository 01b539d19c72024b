#pragma once

#include "foundation/json/JRef.h"

namespace KPlugin::Data::Json {

class JObject;

// A record that can describe itself as a JSON object (a pay order, a progress record, ...).
class IToJson {
public:
    virtual ~IToJson() = default;
    virtual JRef<JObject> ToJson() const = 0;
};

}  // namespace KPlugin::Data::Json
