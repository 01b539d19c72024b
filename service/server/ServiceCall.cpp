#include "service/server/ServiceCall.h"

#include "foundation/compress/RawDeflate.h"

namespace Service {

std::string ReadCallText(const httplib::Request& request) {
    const std::string encoding = request.get_header_value(RAW_ENCODING_HEADER);
    std::string text;
    if (encoding == "deflate") {
        try {
            text = KPlugin::Compress::RawInflate(request.body, MAX_CALL_BYTES);
        } catch (const KPlugin::Compress::InflateError& e) {
            throw ServiceError(std::string("body: ") + e.what());
        }
    } else if (encoding.empty()) {
        text = request.body;
    } else {
        throw ServiceError("body: unknown encoding " + encoding);
    }
    return text;
}

JRef<JObject> ParseCall(const std::string& text) {
    const JRef<JToken> call = JToken::OptParse(text, {});
    if (!call || !call->IsObject()) throw ServiceError("body: not a JSON object");
    JRef<JObject> parameters = (*call)["P"]->GetObject();
    if (!parameters) throw ServiceError("body: no \"P\" object");
    return parameters;
}

void Answer(httplib::Response& response, const JRef<JToken>& payload) {
    JRef<JObject> answer = JObject::New();
    if (payload) answer->Add("P", payload);
    response.set_content(answer->ToString(), "application/json");
}

void AnswerError(httplib::Response& response, const std::string& error) {
    JRef<JObject> answer = JObject::New();
    answer->Add("E", error);
    response.set_content(answer->ToString(), "application/json");
}

}  // namespace Service
