#pragma once
// The game-centre wire format on the service's side. A call is a POST to "/api/" + the method
// name lower-cased with "." as "/", whose body is the JSON text {"P": parameters} compressed as a
// raw DEFLATE stream under "Content-Encoding: deflate". The answer is {"P": payload} or
// {"E": error text}.
#include <httplib.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"

namespace Service {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

// Thrown by an endpoint: the caller gets {"E": what()}.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The parameters of one call; the payload to answer with (absent: no "P").
using Endpoint = std::function<JRef<JToken>(const JRef<JObject>& parameters)>;

// The largest body a call may inflate to.
inline constexpr std::size_t MAX_CALL_BYTES = 1 << 20;

// The header cpp-httplib would decode on its own; the service moves it aside before the body is
// read (cpp-httplib expects zlib-wrapped data and refuses raw DEFLATE) and inflates the body
// itself.
inline constexpr const char* RAW_ENCODING_HEADER = "X-Raw-Content-Encoding";

// The body as JSON text, inflated when it came deflated; throws ServiceError when it cannot be.
std::string ReadCallText(const httplib::Request& request);
// The parameters of that text; throws ServiceError when it is not a call.
JRef<JObject> ParseCall(const std::string& text);
void Answer(httplib::Response& response, const JRef<JToken>& payload);
void AnswerError(httplib::Response& response, const std::string& error);

}  // namespace Service
