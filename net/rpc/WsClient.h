#pragma once
// Remote procedure calls with JSON frames over one WebSocket connection: requests that want a
// reply (one queued request in flight at a time), one-way pushes, calls from the server routed by
// name to registered handlers, a heartbeat that measures the reply delay, request time-outs,
// automatic reconnection and optional AES encipherment of every frame.
//
// The socket runs on a thread of its own; its notices only join a locked queue, and everything
// else (handlers, callbacks, state) happens on the main thread when the per-frame step drains
// that queue. All timing follows the world clock's real time, so a stepped clock drives it.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "net/rpc/RPCNotice.h"
#include "net/rpc/RPCRouter.h"
#include "net/rpc/WsFrame.h"
#include "net/rpc/WsSocket.h"

namespace KPlugin::RPC {

class WsClient final : public Engine::Behaviour {
public:
    static constexpr double PING_INTERVAL = 1;
    static constexpr double PING_TIMEOUT = 30;
    static constexpr double REQ_TIMEOUT = 30;
    static constexpr double RECON_INTERVAL = 1;
    static constexpr int RECON_TRY = 30;
    static constexpr double RECON_INTERVAL2 = 30;
    static constexpr std::string_view ERR_OFFLINE = "与服务器的连接已断开";
    static constexpr std::string_view ERR_TIMEOUT = "请求超时";
    static constexpr std::string_view ERR_UNSUPPORTED = "RPC请求不支持";
    static constexpr std::string_view OBJECT_NAME = "WsClient";

    // A client on a new persistent object "WsClient".
    static WsClient& Create();

    // "ws://HOST[:PORT][/PATH]"; anything else is refused when connecting.
    std::string URL;
    std::string EncryptKey;
    std::string EncryptIV;
    bool AutoReconnect = true;
    bool AutoPing = true;
    bool WriteLog = false;
    RPCRouter Router;
    RPCNotice<> OnConnected{"OnConnected"};
    RPCNotice<> OnClosed{"OnClosed"};
    RPCNotice<const std::string&> OnServerKill{"OnServerKill"};
    // The last delay from a ping to its pong, in milliseconds.
    int Ping = 0;

    // Nothing while a socket exists; an address that is not "ws://" disables the client.
    void Connect();
    void Close();
    bool IsConnected() const { return socket_ && open_; }

    // Queued behind the request awaiting its reply.
    void Req(std::string action, JRef<JObject> param, OnRPCResp handler);
    void Push(std::string action, JRef<JObject> param);
    // Sent at once, past the queue.
    void ReqNow(std::string action, JRef<JObject> param, OnRPCResp handler);
    void PushNow(std::string action, JRef<JObject> param);

    // Connection attempts since the last successful open.
    int ConnTry() const { return connTry_; }
    // When the next attempt is due, in real seconds since start; none when none is scheduled.
    std::optional<double> ReconnectAt() const { return reconnectAt_; }
    std::size_t AwaitingReplies() const { return sendingReq_.size(); }
    std::size_t Queued() const { return reqQueue_.size(); }

protected:
    void Update() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    // Called from the socket's thread.
    void Enqueue(std::function<void()> action);
    void RunQueuedActions();

    void HandleOpened(std::uint64_t serial);
    void HandleMessage(std::uint64_t serial, const std::string& message);
    void HandleClosed(std::uint64_t serial);
    void Dispatch(const JObject& frame);
    void ServerCall(const JObject& frame, bool wantsReply);
    void SendReply(const RPCResp& resp);
    void ReplyArrived(const JObject& frame);

    RPCReq NewCall(std::string action, JRef<JObject> param, OnRPCResp handler);
    void TrySendQueue();
    void SendCall(RPCReq call);
    void InvokeResp(const RPCReq& call, std::string_view error);
    void Deliver(const RPCResp& resp);
    void SendFrame(const JObject& frame);
    void ScheduleReconnect();
    FrameCipher Cipher() const { return {EncryptKey, EncryptIV}; }
    double Now() const;

    std::mutex actionMutex_;
    std::deque<std::function<void()>> actionQueue_;

    std::deque<RPCReq> reqQueue_;
    std::map<int, RPCReq> sendingReq_;
    int nowReqID_ = 0;
    int connTry_ = 0;
    std::optional<double> lastPing_;
    std::optional<double> lastRecv_;
    std::optional<double> reconnectAt_;

    // Made with the first connection; declared before the socket, which must go first.
    std::unique_ptr<WsSocketThread> thread_;
    std::shared_ptr<WsSocket> socket_;
    // Each socket's number, so a notice or a close handling touches only the socket it is of.
    std::uint64_t socketSerial_ = 0;
    std::uint64_t lastSerial_ = 0;
    std::uint64_t closedSerial_ = 0;
    bool open_ = false;
};

}  // namespace KPlugin::RPC
