#pragma once
// Fetching an address through the engine's web requests, blocking or answered later.
#include <functional>
#include <memory>
#include <string>

#include "engine/web/WebRequest.h"

namespace KPlugin::Update {

using FetchCallback = std::function<void(Engine::WebRequest& request)>;

// Waits until the request has finished in any way. It runs on a pump of its own, so no other
// request's callback runs in the middle of the caller's work.
std::shared_ptr<Engine::WebRequest> FetchBlocking(std::string url);
// Sent on the shared pump; the callback (when given) gets the finished request in a later frame.
void FetchAsync(std::string url, FetchCallback callback);

}  // namespace KPlugin::Update
