#pragma once
// Real servers on 127.0.0.1 with ephemeral ports for the web request tests: an HTTP server with
// routes, a server that resets every connection, and a port that refuses connections.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/web/WebRequests.h"

namespace Engine::Testing {

// Holds server handlers back until the test lets them go; never for more than ten seconds, so
// a failing test cannot hang.
class Gate {
public:
    void Open();
    bool WaitOpen();

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

class LoopbackServer {
public:
    LoopbackServer();
    // Opens the gate first, so no held handler keeps the server from stopping.
    ~LoopbackServer();

    httplib::Server& Routes() { return server_; }
    Gate& Release() { return release_; }

    // Listens once routes are set.
    void Start();
    std::string Url(const std::string& path) const;

private:
    httplib::Server server_;
    Gate release_;
    std::thread thread_;
    int port_ = 0;
};

// Accepts connections and answers each with a TCP reset once the request has arrived.
class ResettingServer {
public:
    ResettingServer();
    ~ResettingServer();
    std::string Url() const;

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// An address on a port where nothing listens.
std::string RefusedUrl();

// Polls as a frame loop would until the condition holds, with a bounded number of frames and a
// bounded time; false when neither sufficed.
bool PollUntil(WebRequests& pump, const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace Engine::Testing
