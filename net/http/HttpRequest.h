#pragma once
// One open request of the request pump: the engine's web request with the callbacks and the
// time-out it was started with.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/WebRequest.h"

namespace KPlugin::Http {

// The error text (none on success, also when the transfer reported an empty one) and the request.
using OnHttpResponse =
    std::function<void(const std::optional<std::string>& error, Engine::WebRequest& www)>;
// From 0 to 1.
using OnProgress = std::function<void(float progress)>;

struct HttpRequest {
    std::shared_ptr<Engine::WebRequest> www;
    OnHttpResponse onDone;
    OnProgress onProgress;
    double AddTime = 0;  // real seconds since the application started
    float TimeOut = 0;   // seconds; 0 or less: none

    void CallOnDone(const std::optional<std::string>& error) const;
    // The request's download progress, 0 while its size is unknown.
    void CallOnProgress() const;
};

}  // namespace KPlugin::Http
