#pragma once
// Runs the HTTP requests of the update check and the account service without threads of its own:
// each request goes to the engine's web requests, and this behaviour looks at every open request
// once a frame, answers each exactly once, reports progress and gives up on those whose time-out
// has run out. There are no retries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/web/WebForm.h"
#include "net/http/HttpRequest.h"

namespace KPlugin::Http {

class HttpManager final : public Engine::Behaviour {
public:
    static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";
    static constexpr float DEFAUT_TIMEOUT = 20.0f;
    static constexpr std::string_view OBJECT_NAME = "HttpManager(Auto)";

    // The manager of the current world, made on first use as a persistent object.
    static HttpManager& ins();

    static void SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress = {});
    static void Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress,
                    float TimeOut);
    static void SimplePost(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse,
                           OnProgress onProgress = {});
    static void Post(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse,
                     OnProgress onProgress, float timeOut);

    std::size_t OpenCount() const { return _reqests.size(); }

protected:
    void OnCreated() override;
    void Update() override;

private:
    static void StartRequest(std::shared_ptr<Engine::WebRequest> www, OnHttpResponse onResponse,
                             OnProgress onProgress, float timeOut);

    // Reads empty once the manager is destroyed, so a new world makes a new one.
    static Engine::Ref<HttpManager> instance_;
    std::vector<HttpRequest> _reqests;
};

}  // namespace KPlugin::Http
