/*
 * Sends HTTP requests through the shared web requests and keeps an entry for each until it
 * finishes or times out. The static starters build a request and pass it to StartRequest, which
 * sends it and lists it on the world's manager. Update then walks that list, removes what has
 * ended and calls the callbacks. Start times and time-outs are measured on the same real-time
 * clock.
 */
#include "net/http/HttpManager.h"

#include "engine/core/SafeCall.h"
#include "engine/core/World.h"
#include "engine/web/WebRequests.h"
#include "net/AutoInstance.h"

namespace KPlugin::Http {

Engine::Ref<HttpManager> HttpManager::instance_;

HttpManager& HttpManager::ins() { return AutoInstance(instance_, OBJECT_NAME); }

void HttpManager::SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress) {
    Get(std::move(url), std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress,
                      float TimeOut) {
    StartRequest(Engine::WebRequest::Get(std::move(url)), std::move(onResponse),
                 std::move(onProgress), TimeOut);
}

void HttpManager::SimplePost(std::string url, const Engine::WebForm& form,
                             OnHttpResponse onResponse, OnProgress onProgress) {
    Post(std::move(url), form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Post(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse,
                       OnProgress onProgress, float timeOut) {
    StartRequest(Engine::WebRequest::PostForm(std::move(url), form), std::move(onResponse),
                 std::move(onProgress), timeOut);
}

void HttpManager::StartRequest(std::shared_ptr<Engine::WebRequest> www, OnHttpResponse onResponse,
                               OnProgress onProgress, float timeOut) {
    HttpManager& manager = ins();
    // Sent before it is listed, because the move below leaves www empty.
    Engine::WebRequests::Shared().Send(www);
    manager._reqests.push_back({std::move(www), std::move(onResponse), std::move(onProgress),
                                Engine::Time().RealTimeSinceStart(), timeOut});
}

// A manager added to an object directly, without ins(), becomes the shared one as well.
void HttpManager::OnCreated() { instance_ = this; }

void HttpManager::Update() {
    const double now = Engine::Time().RealTimeSinceStart();
    // By position and against the current length: a callback may start requests, and those are
    // looked at in this same walk.
    for (std::size_t i = 0; i < _reqests.size();) {
        // A copy, since the erase below removes the element and a callback that starts a request
        // can make the vector reallocate.
        const HttpRequest entry = _reqests[i];
        // The outer optional says whether the request has ended, the inner one carries the error.
        // Success is therefore a set outer value holding an empty inner one.
        std::optional<std::optional<std::string>> answer;
        // Checked before the time-out, so a request that finished in the frame its time ran out
        // still counts as finished. With 20 seconds and a start at 100, the time-out falls in the
        // first Update at 120 or later.
        if (entry.www->IsDone()) {
            _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(i));
            const std::string& error = entry.www->Error();
            answer = error.empty() ? std::nullopt : std::optional<std::string>(error);
        } else if (entry.TimeOut > 0 && now - entry.AddTime >= entry.TimeOut) {
            // Out of the list first, so nothing the callback does can meet it again, and the
            // transfer stopped, so a late answer is neither downloaded nor reported.
            _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(i));
            entry.www->Abort();
            answer = std::optional<std::string>(TIMEOUT_ERROR);
        } else {
            // Only an entry that stays moves the index on; after an erase the next entry already
            // sits at i.
            ++i;
        }
        if (answer)
            Engine::SafeCall([&] { entry.CallOnDone(*answer); },
                             [&] { return "[HttpManager] answer of " + entry.www->Url(); });
        Engine::SafeCall([&] { entry.CallOnProgress(); },
                         [&] { return "[HttpManager] progress of " + entry.www->Url(); });
    }
}

}  // namespace KPlugin::Http
