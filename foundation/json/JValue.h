#pragma once

#include "foundation/json/JToken.h"

namespace KPlugin::Data::Json {

// A bool, number or string token. The payload is fixed when the token is made.
class JValue : public JToken {
public:
    // The payload as a dynamically typed value.
    JPayload Value() const { return *GetValue(); }

protected:
    using JToken::JToken;
};

}  // namespace KPlugin::Data::Json
