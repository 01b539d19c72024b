#pragma once
// One call of the game-centre service: {"P": parameters} as JSON, compressed as a raw DEFLATE
// stream and posted to the method's address; the answer is {"P": payload} or {"E": error text}.
// Requests run on the request pump with its 20-second time-out, so a service that never answers
// ends as a network error instead of holding every later upload back.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"

namespace KPlugin::KGameCenter {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

// Exactly one of: the network error; the service's error ("Response format error!" when the
// answer is not a JSON object); or the payload, which may be absent.
using ApiHandler = std::function<void(const std::optional<std::string>& networkError,
                                      const std::optional<std::string>& serviceError,
                                      const JRef<JToken>& payload)>;

inline constexpr std::string_view RESPONSE_FORMAT_ERROR = "Response format error!";

// The request body before compression.
std::string RequestJson(const JRef<JObject>& parameters);

// The handler runs once, on the main thread; what it throws is logged.
void PostServiceRequest(const std::string& baseUrl, std::string_view method,
                        const JRef<JObject>& parameters, ApiHandler handler);

// How an answer body reaches the handler: the service's error or the payload.
void HandleAnswerBody(std::string_view body, const ApiHandler& handler);

}  // namespace KPlugin::KGameCenter
