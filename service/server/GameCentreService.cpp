#include "service/server/GameCentreService.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "foundation/wire/GameCentreCall.h"
#include "service/server/ConnectionReset.h"

namespace Service {
namespace {

using Clock = std::chrono::steady_clock;

// Moves "Content-Encoding" aside before cpp-httplib reads the body, so the raw DEFLATE stream
// arrives undecoded. The request is the server's own, not a constant, so changing it is sound.
httplib::Server::HandlerResponse KeepBodyEncoded(const httplib::Request& request,
                                                 httplib::Response&) {
    auto& headers = const_cast<httplib::Request&>(request).headers;
    auto found = headers.find("Content-Encoding");
    if (found != headers.end()) {
        std::string encoding = found->second;
        headers.erase(found);
        headers.emplace(RAW_ENCODING_HEADER, std::move(encoding));
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

}  // namespace

GameCentreService::GameCentreService(ServiceOptions options)
    : options_(std::move(options)), store_(options_.dataDir) {
    faults_.Set(options_.fault);
    server_.set_payload_max_length(MAX_CALL_BYTES);
    server_.set_pre_routing_handler(KeepBodyEncoded);
    // One request per connection: a game that goes away mid-connection cannot hold a handler.
    server_.set_keep_alive_max_count(1);
    AddControl();
}

GameCentreService::~GameCentreService() { Stop(); }

void GameCentreService::AddMethod(std::string_view method, Endpoint endpoint) {
    server_.Post(KPlugin::Wire::MethodPath(method),
                 [this, name = std::string(method), endpoint = std::move(endpoint)](
                     const httplib::Request& request, httplib::Response& response) {
                     if (MeetFault(faults_.Take(), request, response)) return;
                     try {
                         const std::string text = ReadCallText(request);
                         store_.AddCall(name, text);
                         Answer(response, endpoint(ParseCall(text)));
                     } catch (const ServiceError& e) {
                         AnswerError(response, e.what());
                     }
                 });
}

void GameCentreService::AddPost(const std::string& pattern, httplib::Server::Handler handler) {
    server_.Post(pattern, BehindFaults(std::move(handler)));
}

void GameCentreService::AddGet(const std::string& pattern, httplib::Server::Handler handler) {
    server_.Get(pattern, BehindFaults(std::move(handler)));
}

httplib::Server::Handler GameCentreService::BehindFaults(httplib::Server::Handler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& request,
                                                httplib::Response& response) {
        const Fault fault = faults_.Take();
        if (MeetFault(fault, request, response)) return;
        handler(request, response);
        if (fault.mode == FaultMode::Corrupt && !response.body.empty()) response.body[0] ^= 0x20;
    };
}

bool GameCentreService::MeetFault(const Fault& fault, const httplib::Request& request,
                                  httplib::Response& response) {
    switch (fault.mode) {
        case FaultMode::None:
        case FaultMode::Corrupt:
            return false;
        case FaultMode::Slow: {
            const auto until = Clock::now() + std::chrono::duration<double>(fault.delaySeconds);
            while (Clock::now() < until && !stopping_)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return false;
        }
        case FaultMode::Error:
            AnswerError(response, "service fault");
            return true;
        case FaultMode::Garbage:
            response.set_content("<html>service fault</html>", "text/html");
            return true;
        case FaultMode::Reset:
            ResetConnection(request);
            return true;
        case FaultMode::Missing:
            response.status = 404;
            response.set_content("service fault\n", "text/plain");
            return true;
    }
    return false;
}

void GameCentreService::AddControl() {
    server_.Post(
        "/control/fault", [this](const httplib::Request& request, httplib::Response& response) {
            const JRef<JObject> body = JObject::OptParse(request.body);
            std::optional<FaultMode> mode =
                body ? ParseFaultMode((*body)["mode"]->OptString()) : std::nullopt;
            if (!mode) {
                response.status = 400;
                response.set_content(
                    "mode: none, slow, error, garbage, reset, missing or corrupt\n", "text/plain");
                return;
            }
            Fault fault{*mode, (*body)["delay"]->OptDouble(30), std::nullopt};
            if ((*body)["count"]->IsNumber()) fault.count = (*body)["count"]->OptInt(1);
            faults_.Set(fault);
            response.set_content(std::string(FaultModeName(*mode)) + "\n", "text/plain");
        });
}

int GameCentreService::Bind() {
    const int port = options_.port == 0
                         ? server_.bind_to_any_port("127.0.0.1")
                         : (server_.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    if (port <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options_.port));
    return port;
}

void GameCentreService::Listen() { server_.listen_after_bind(); }

void GameCentreService::Stop() {
    stopping_ = true;
    server_.stop();
}

}  // namespace Service
