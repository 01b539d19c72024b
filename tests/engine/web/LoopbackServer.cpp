/*
 * Runs small servers on background threads, so that web requests in tests go over real sockets
 * without leaving the machine. Each server binds a port picked by the system before its thread
 * starts, which makes its address valid as soon as it is up, and its destructor stops the thread
 * and joins it. The gate links the test thread with held handlers, and PollUntil drives the client
 * side meanwhile.
 */
#include "tests/engine/web/LoopbackServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "tests/engine/support/LoopbackListener.h"

namespace Engine::Testing {
namespace {

std::string LoopbackUrl(int port, const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace

void Gate::Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
}

bool Gate::WaitOpen() {
    std::unique_lock lock(mutex_);
    // The predicate covers both a spurious wake-up and a gate opened before the wait began. False
    // means that ten seconds went by; once open, a gate stays open.
    return opened_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
}

LoopbackServer::LoopbackServer() {
    // One request per connection: a connection kept open by a pump that outlives the server
    // would hold the server's stop back for its whole keep-alive time.
    server_.set_keep_alive_max_count(1);
}

LoopbackServer::~LoopbackServer() {
    release_.Open();
    // The thread exists only if Start got past binding, so a server that was never started skips
    // this.
    if (thread_.joinable()) {
        server_.stop();
        thread_.join();
    }
}

void LoopbackServer::Start() {
    // Binding happens here and not on the thread, so port_ is set before Url can be asked for it.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind the loopback server");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only works once the server runs.
    for (int attempt = 0; attempt < 1000 && !server_.is_running(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackServer::Url(const std::string& path) const { return LoopbackUrl(port_, path); }

ResettingServer::ResettingServer() {
    LoopbackListener listener = ListenOnLoopback();
    listener_ = listener.fd;
    port_ = listener.port;
    thread_ = std::thread([fd = listener_] {
        while (true) {
            int connection = accept(fd, nullptr, nullptr);
            if (connection < 0) return;  // the listener was shut down
            char buffer[4096];
            // Waits for the request to arrive, so that the client sees the reset after sending and
            // not while connecting.
            [[maybe_unused]] ssize_t ignored = recv(connection, buffer, sizeof buffer, 0);
            linger reset{1, 0};  // closing with a zero linger sends a reset instead of a goodbye
            setsockopt(connection, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            close(connection);
        }
    });
}

ResettingServer::~ResettingServer() {
    // Shutting the listener down makes the blocked accept fail, which ends the thread. The
    // descriptor is closed only after the join, so its number cannot be reused while the thread
    // still calls accept on it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string ResettingServer::Url() const { return LoopbackUrl(port_, "/"); }

std::string RefusedUrl() {
    LoopbackListener listener = ListenOnLoopback();
    // Binding first and then closing yields a port number that was free a moment ago, so a
    // connection to it is refused.
    close(listener.fd);
    return LoopbackUrl(listener.port, "/");
}

bool PollUntil(WebRequests& pump, const std::function<bool()>& condition,
               std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (int frame = 0; frame < 100000; ++frame) {
        // Polls before checking, and checks before looking at the clock, so a condition met by the
        // last poll still counts even when the time is up.
        pump.Poll();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        pump.Wait(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace Engine::Testing
