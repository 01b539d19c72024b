#pragma once
// The wire format of the account and advert services, which are plain web forms: a POST of
// application/x-www-form-urlencoded fields to a fixed path, answered with a JSON object.
#include <functional>
#include <map>
#include <string>

#include "foundation/json/JObject.h"

namespace Service {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

// A field sent twice keeps its first value.
using FormFields = std::map<std::string, std::string, std::less<>>;
using FormEndpoint = std::function<JRef<JObject>(const FormFields& fields)>;

}  // namespace Service
