/*
 * Turns one service call into a compressed POST and its answer into one handler call.
 * PostServiceRequest takes its body from RequestJson; when the request ends, a network error goes
 * straight to the handler, and any other end passes through HandleAnswerBody, which sorts it into
 * service error or payload.
 */
#include "platform/gamecenter/ServiceRequest.h"

#include "engine/core/SafeCall.h"
#include "engine/web/WebRequest.h"
#include "foundation/compress/RawDeflate.h"
#include "foundation/wire/GameCentreCall.h"
#include "net/http/HttpManager.h"

namespace KPlugin::KGameCenter {

std::string RequestJson(const JRef<JObject>& parameters) {
    JRef<JObject> body = JObject::New();
    // Null parameters still send an object: {"P":{}}.
    body->Add("P", parameters ? JRef<JToken>(parameters) : JRef<JToken>(JObject::New()));
    return body->ToString();
}

void HandleAnswerBody(std::string_view body, const ApiHandler& handler) {
    const JRef<JToken> answer = JToken::OptParse(body, {});
    if (!answer || !answer->IsObject()) {
        handler(std::nullopt, std::string(RESPONSE_FORMAT_ERROR), {});
        return;
    }
    // Only a text "E" counts as an error, and it wins over a "P" beside it; {"E":5} goes on to the
    // payload.
    if (std::optional<std::string> error =
            (*answer)["E"]->IsString() ? (*answer)["E"]->GetString() : std::nullopt) {
        handler(std::nullopt, error, {});
        return;
    }
    const JRef<JToken> payload = (*answer)["P"];
    // A missing "P" arrives as a null reference, so a handler must test the payload before using
    // it.
    handler(std::nullopt, std::nullopt, payload->IsNone() ? JRef<JToken>() : payload);
}

void PostServiceRequest(const std::string& baseUrl, std::string_view method,
                        const JRef<JObject>& parameters, ApiHandler handler) {
    auto www =
        Engine::WebRequest::Post(baseUrl + Wire::MethodPath(method),
                                 Compress::RawDeflate(RequestJson(parameters)), "application/json");
    www->SetRequestHeader("Content-Encoding", "deflate");
    // The method name is copied into a string because the caller's view may be gone when the
    // answer comes.
    Http::HttpManager::Send(
        std::move(www),
        [handler = std::move(handler), name = std::string(method)](
            const std::optional<std::string>& error, Engine::WebRequest& done) {
            Engine::SafeCall(
                [&] {
                    if (error)
                        handler(error, std::nullopt, {});
                    else
                        HandleAnswerBody(done.Body(), handler);
                },
                [&] { return "[KGameCenter] answer of " + name; });
        },
        Http::HttpManager::DEFAUT_TIMEOUT);
}

}  // namespace KPlugin::KGameCenter
