#pragma once
// A service answer as it may be written to the log: every member named "password" or "token"
// left out, at any depth (a login answer carries both inside its "data").
#include <string>

#include "foundation/json/JToken.h"

namespace GameClient {

std::string WithoutSecrets(const KPlugin::Data::Json::JToken& answer);

}  // namespace GameClient
