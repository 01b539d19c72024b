#pragma once
// One WebSocket connection, run on the client's socket thread. Its notices (opened, a message,
// closed) are called on that thread; whoever listens must only hand them on. Sending and closing
// may be asked from any thread: they are carried out on the socket thread, in order.
#include <functional>
#include <memory>
#include <string>

#include "net/rpc/WsAddress.h"

namespace KPlugin::RPC {

// The thread every socket of one client runs on. Ending it drops whatever its sockets were still
// doing without waiting for a peer; sockets opened on it must not be used after that.
class WsSocketThread {
public:
    WsSocketThread();
    ~WsSocketThread();
    WsSocketThread(const WsSocketThread&) = delete;
    WsSocketThread& operator=(const WsSocketThread&) = delete;

    struct Impl;

private:
    friend class WsSocket;
    std::unique_ptr<Impl> impl_;
};

class WsSocket {
public:
    struct Notices {
        std::function<void()> opened;
        std::function<void(std::string)> message;
        // Exactly once, whether the connection failed, was dropped or was closed.
        std::function<void()> closed;
    };

    // Starts connecting at once.
    static std::shared_ptr<WsSocket> Open(WsSocketThread& thread, const WsAddress& address,
                                          Notices notices);

    // Sent when open; dropped before the connection opens and after it ends.
    void Send(std::string text);
    // Frames already handed over go out first, then the closing handshake (bounded in time).
    void Close();
    // No notice is running or will run once this returns.
    void Unsubscribe();

    struct Session;

private:
    explicit WsSocket(std::shared_ptr<Session> session) : session_(std::move(session)) {}
    std::shared_ptr<Session> session_;
};

}  // namespace KPlugin::RPC
