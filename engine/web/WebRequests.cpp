/*
 * Drives transfers through one libcurl multi handle. Send puts a request into running_;
 * CollectFinished or Cancel moves it to finished_, and Poll then reports it to its done handler.
 * The shared pointer travels along, so a request stays alive even if its caller has dropped it.
 * Wherever a transfer ends, its handle is removed from the multi handle before Finish frees it.
 */
#include "engine/web/WebRequests.h"

#include <curl/curl.h>

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/web/CurlTransfer.h"

namespace Engine {
namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

void InitialiseCurlOnce() {
    // The static runs the global set-up once and keeps its result, so after a failure later pumps
    // throw as well.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK)
        throw std::runtime_error("libcurl cannot start: " +
                                 std::string(curl_easy_strerror(initialised)));
}

}  // namespace

WebRequests::WebRequests() {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) throw std::runtime_error("libcurl cannot start a transfer pump");
}

WebRequests::~WebRequests() {
    for (auto& [raw, request] : running_) {
        curl_multi_remove_handle(Multi(multi_), request->transfer_->Handle());
        // Requests can outlive the pump through other shared pointers; a cleared pump_ keeps a
        // later Abort from reaching it.
        request->pump_ = nullptr;
        request->Finish(WebResult::Aborted, "Request aborted");
    }
    for (auto& request : finished_) request->pump_ = nullptr;
    curl_multi_cleanup(Multi(multi_));
}

void WebRequests::Send(const std::shared_ptr<WebRequest>& request) {
    if (request->sent_ || request->IsDone())
        throw std::logic_error("a web request is sent only once");
    // The transfer stays local until libcurl has accepted it, so a throw leaves the request unsent
    // and free to be sent again.
    auto transfer = std::make_unique<CurlTransfer>(*request);
    CURLMcode added = curl_multi_add_handle(Multi(multi_), transfer->Handle());
    if (added != CURLM_OK)
        throw std::runtime_error("libcurl cannot start " + request->Url() + ": " +
                                 curl_multi_strerror(added));
    request->transfer_ = std::move(transfer);
    request->sent_ = true;
    request->pump_ = this;
    running_.emplace(request.get(), request);
}

void WebRequests::Cancel(WebRequest& request) {
    auto found = running_.find(&request);
    if (found == running_.end()) return;
    curl_multi_remove_handle(Multi(multi_), request.transfer_->Handle());
    request.Finish(WebResult::Aborted, "Request aborted");
    finished_.push_back(std::move(found->second));
    running_.erase(found);
}

void WebRequests::CollectFinished() {
    int stillRunning = 0;
    curl_multi_perform(Multi(multi_), &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
        // Copied out now, because removing the handle from the multi handle invalidates the
        // message.
        CURLcode code = message->data.result;
        auto found = running_.find(raw);
        if (found == running_.end()) continue;
        std::shared_ptr<WebRequest> request = std::move(found->second);
        running_.erase(found);
        // Outcome reads the easy handle and its error buffer, both of which are gone after Finish.
        auto [result, error] = request->transfer_->Outcome(code);
        curl_multi_remove_handle(Multi(multi_), message->easy_handle);
        request->Finish(result, std::move(error));
        finished_.push_back(std::move(request));
    }
}

void WebRequests::Poll() {
    CollectFinished();
    std::vector<std::shared_ptr<WebRequest>> done;
    // A handler may abort another running request, which appends to finished_. The swap keeps that
    // from disturbing this loop and leaves the newcomer for the next Poll.
    done.swap(finished_);
    for (auto& request : done) {
        request->pump_ = nullptr;
        if (!request->onDone_) continue;
        // The handler is taken out first: it runs once, and whatever it holds goes with it.
        WebRequest::DoneHandler handler = std::move(request->onDone_);
        try {
            handler(*request);
        } catch (const std::exception& failure) {
            Log::Error("[Web] the done handler of " + request->Url() +
                       " failed: " + failure.what());
        } catch (...) {
            Log::Error("[Web] the done handler of " + request->Url() + " failed");
        }
    }
}

void WebRequests::Wait(std::chrono::milliseconds longest) {
    // Requests in finished_ already give Poll something to report, so sleeping would only delay
    // their handlers.
    if (running_.empty() || !finished_.empty()) return;
    curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

WebRequests& WebRequests::Shared() {
    // Built on the first call and destroyed at normal process exit, when requests still running
    // end as aborted.
    static WebRequests pump;
    return pump;
}

}  // namespace Engine
