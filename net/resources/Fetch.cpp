/*
 * Fetches an address either by driving a private pump in a loop until the request is done, or by
 * leaving it to the shared pump.
 */
#include "net/resources/Fetch.h"

#include <chrono>

#include "engine/web/WebRequests.h"

namespace KPlugin::Update {

std::shared_ptr<Engine::WebRequest> FetchBlocking(std::string url) {
    auto request = Engine::WebRequest::Get(std::move(url));
    Engine::WebRequests pump;
    pump.Send(request);
    while (!request->IsDone()) {
        pump.Wait(std::chrono::milliseconds(50));
        pump.Poll();
    }
    return request;
}

void FetchAsync(std::string url, FetchCallback callback) {
    auto request = Engine::WebRequest::Get(std::move(url));
    // Set before sending, so the request cannot finish without its callback in place.
    request->SetOnDone([callback = std::move(callback)](Engine::WebRequest& done) {
        if (callback) callback(done);
    });
    Engine::WebRequests::Shared().Send(request);
}

}  // namespace KPlugin::Update
