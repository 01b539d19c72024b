#pragma once
// A WebSocket server on 127.0.0.1 for the remote-procedure client's tests, run on a thread of its
// own. It records every frame it receives, answers pings unless told to go silent, and the test
// scripts the rest: frames sent whenever the test likes (late replies, server calls, kills),
// connections dropped without a closing handshake, and refusal (the port stops listening).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NetTest {

class WsTestServer {
public:
    struct Frame {
        int connection;  // 1 for the first connection accepted, and so on
        std::string text;
    };

    WsTestServer();
    ~WsTestServer();
    WsTestServer(const WsTestServer&) = delete;
    WsTestServer& operator=(const WsTestServer&) = delete;

    std::string Url() const;
    int Port() const;

    // Pongs to the client's pings, with the ping's own "P" (on by default).
    void AnswerPings(bool answer);
    // Frames of these kinds are not recorded (pings, by default, so tests see what matters).
    void IgnoreKinds(std::vector<std::string> kinds);

    // To the newest connection.
    void Send(const std::string& text);
    // Closes the newest connection's TCP socket without a closing handshake.
    void Drop();
    // Stops listening, so connections are refused, and listens again on the same port.
    void Refuse();
    void Listen();

    int Connections() const;
    int OpenConnections() const;
    std::vector<Frame> Frames() const;
    // Waits (wall time) until the server has recorded `count` frames; false on the limit.
    bool WaitFrames(std::size_t count,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;
    bool WaitConnections(int count,
                         std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace NetTest
