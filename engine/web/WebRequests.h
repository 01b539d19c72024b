#pragma once
// The pump that runs web requests without threads: the frame loop calls Poll once a frame, which
// moves every transfer on as far as it can without blocking and then calls the done handlers of
// the requests that finished.
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/web/WebRequest.h"

namespace Engine {

class WebRequests {
public:
    WebRequests();
    // Requests still running stop as aborted; their done handlers are not called any more.
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // Starts the request; the pump keeps it alive until its done handler has run. Throws
    // std::logic_error for a request that was sent or aborted before.
    void Send(const std::shared_ptr<WebRequest>& request);

    // Never blocks. Done handlers run here, in the order the requests finished; one that throws
    // is logged and the others still run. Requests sent by a handler start with the next poll.
    void Poll();

    // Sleeps until a transfer has something to do, or `longest` has passed; for callers that
    // must block on a request, so they need not spin between polls.
    void Wait(std::chrono::milliseconds longest);

    // Sent and not yet reported through a done handler.
    std::size_t PendingCount() const { return running_.size() + finished_.size(); }

    // The pump of this process, polled by the frame loop.
    static WebRequests& Shared();

private:
    friend class WebRequest;
    void Cancel(WebRequest& request);
    void CollectFinished();

    void* multi_;  // CURLM*, kept out of this header
    std::map<WebRequest*, std::shared_ptr<WebRequest>> running_;
    std::vector<std::shared_ptr<WebRequest>> finished_;
};

}  // namespace Engine
