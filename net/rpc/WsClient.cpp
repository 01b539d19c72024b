#include "net/rpc/WsClient.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SafeCall.h"
#include "engine/core/World.h"
#include "foundation/json/JNumber.h"
#include "foundation/json/JString.h"
#include "foundation/json/JsonException.h"

namespace KPlugin::RPC {

using Data::Json::JLong;
using Data::Json::JString;
using Engine::Log;

namespace {

std::string TextOf(const JRef<JToken>& token) { return token ? token->ToString() : "null"; }
std::string TextOf(const JRef<JObject>& object) { return object ? object->ToString() : "null"; }

std::string CallLine(std::string_view arrow, const RPCReq& call) {
    return "[WS] " + std::string(arrow) + " " + call.Action + " P:" + TextOf(call.Param);
}

std::string ReplyLine(std::string_view arrow, const RPCResp& resp) {
    return CallLine(arrow, resp.Req) + " -> E:" + resp.Error.value_or("") +
           " R:" + TextOf(resp.Ret);
}

std::int64_t WholeMilliseconds(double seconds) {
    return static_cast<std::int64_t>(std::floor(seconds * 1000));
}

// A request always has a handler, so that it is never mistaken for a push.
OnRPCResp RequestHandler(OnRPCResp handler) {
    if (handler) return handler;
    return [](const RPCResp&) {};
}

}  // namespace

WsClient& WsClient::Create() {
    Engine::Node* node = Engine::Node::Create(std::string(OBJECT_NAME));
    Engine::World::Current().MakePersistent(node);
    return *node->AddComponent<WsClient>();
}

double WsClient::Now() const { return Engine::Time().RealTimeSinceStart(); }

void WsClient::Connect() {
    if (socket_) return;
    reconnectAt_.reset();
    std::optional<WsAddress> address = ParseWsAddress(URL);
    if (!address) {
        Log::Error("[WS] URL错误:" + URL);
        SetEnabled(false);
        return;
    }
    ++connTry_;
    SetEnabled(true);
    if (!thread_) thread_ = std::make_unique<WsSocketThread>();
    const std::uint64_t serial = ++lastSerial_;
    socketSerial_ = serial;
    open_ = false;
    WsSocket::Notices notices;
    notices.opened = [this, serial] { Enqueue([this, serial] { HandleOpened(serial); }); };
    notices.message = [this, serial](std::string message) {
        Enqueue([this, serial, message = std::move(message)] { HandleMessage(serial, message); });
    };
    notices.closed = [this, serial] { Enqueue([this, serial] { HandleClosed(serial); }); };
    socket_ = WsSocket::Open(*thread_, *address, std::move(notices));
}

void WsClient::Close() {
    if (!socket_) return;
    socket_->Unsubscribe();
    socket_->Close();
    socket_.reset();
    open_ = false;
    const std::uint64_t serial = socketSerial_;
    Enqueue([this, serial] { HandleClosed(serial); });
}

void WsClient::Enqueue(std::function<void()> action) {
    std::lock_guard lock(actionMutex_);
    actionQueue_.push_back(std::move(action));
}

void WsClient::RunQueuedActions() {
    std::deque<std::function<void()>> due;
    {
        std::lock_guard lock(actionMutex_);
        due.swap(actionQueue_);
    }
    // One failing action must not take the ones behind it along (a lost close notice would
    // leave its socket's requests waiting for ever).
    for (auto& action : due) Engine::SafeCall(action, [] { return std::string("[WS] notice"); });
}

void WsClient::Update() {
    RunQueuedActions();
    const double now = Now();
    if (reconnectAt_ && now >= *reconnectAt_) {
        reconnectAt_.reset();
        Connect();
    }
    if (!IsConnected()) return;
    // Silence counts only once the server has said something on this connection.
    if (lastRecv_ && now - *lastRecv_ >= PING_TIMEOUT) {
        Log::Error("[WS] 心跳超时，连接断开");
        Close();
        return;
    }
    if (AutoPing && (!lastPing_ || now - *lastPing_ >= PING_INTERVAL)) {
        lastPing_ = now;
        auto ping = JObject::New();
        ping->Add("T", JString::New("Ping"));
        ping->Add("P", JLong::New(WholeMilliseconds(now)));
        SendFrame(*ping);
    }
    std::vector<int> expired;
    for (const auto& [id, call] : sendingReq_)
        if (now - call.StartTime >= REQ_TIMEOUT) expired.push_back(id);
    for (int id : expired) {
        auto found = sendingReq_.find(id);
        if (found != sendingReq_.end()) InvokeResp(found->second, ERR_TIMEOUT);
    }
}

void WsClient::OnDisabled() {
    reconnectAt_.reset();
    connTry_ = 0;
    Close();
}

void WsClient::OnDestroyed() {
    Close();
    thread_.reset();
}

void WsClient::HandleOpened(std::uint64_t serial) {
    if (!socket_ || serial != socketSerial_) return;
    open_ = true;
    if (WriteLog) Log::Info("[WS] 已连接到服务器");
    connTry_ = 0;
    OnConnected();
}

void WsClient::HandleMessage(std::uint64_t serial, const std::string& message) {
    if (!socket_ || serial != socketSerial_) return;
    lastRecv_ = Now();
    try {
        JRef<JObject> frame = ReadFrame(message, Cipher());
        Dispatch(*frame);
    } catch (const WsFrameError& failure) {
        Log::Error("[WS] 收到数据格式异常：" + message);
        Log::Error(failure.what());
    } catch (const Data::Json::JsonException& failure) {
        Log::Error("[WS] 收到数据格式异常：" + message);
        Log::Error(failure.what());
    }
}

void WsClient::Dispatch(const JObject& frame) {
    const std::string kind = frame["T"]->OptString("");
    if (kind == "Ping") {
        auto pong = JObject::New();
        pong->Add("T", JString::New("Pong"));
        JRef<JToken> stamp = frame["P"];
        if (stamp->IsNone()) throw Data::Json::JInvalidTypeException("a ping without \"P\"");
        pong->Add("P", stamp);
        SendFrame(*pong);
    } else if (kind == "Pong") {
        Ping = static_cast<int>(WholeMilliseconds(Now()) - frame["P"]->AsLong());
    } else if (kind == "Req" || kind == "Push") {
        ServerCall(frame, kind == "Req");
    } else if (kind == "Resp") {
        ReplyArrived(frame);
    } else if (kind == "Kill") {
        const std::string reason = frame["R"]->OptString("");
        if (WriteLog) Log::Info("服务器要求断开连接：" + reason);
        OnServerKill(reason);
        Close();
    }
}

void WsClient::ServerCall(const JObject& frame, bool wantsReply) {
    RPCReq call = ReadCall(frame);
    if (wantsReply) {
        // The reply may come long after, from a handler that kept the call; by then this client
        // may be gone.
        call.OnResp = [self = Engine::Ref<WsClient>(this)](const RPCResp& resp) {
            if (WsClient* client = self.Get()) client->SendReply(resp);
        };
    } else if (WriteLog) {
        Log::Info(CallLine("<<", call));
    }
    OnRPCReq handler = Router.Get(call.Action);
    if (!handler) {
        call.RetError(std::string(ERR_UNSUPPORTED));
        return;
    }
    try {
        handler(call);
    } catch (...) {
        Log::Error("RPC处理发生异常 " + Engine::ExceptionText(std::current_exception()));
    }
}

void WsClient::SendReply(const RPCResp& resp) {
    if (WriteLog && !resp.Success()) Log::Error(ReplyLine("<<", resp));
    SendFrame(*resp.ToJson());
}

void WsClient::ReplyArrived(const JObject& frame) {
    const int id = frame["ID"]->AsInt();
    auto found = sendingReq_.find(id);
    if (found == sendingReq_.end()) {
        Log::Error("收到未知请求ID " + std::to_string(id) + " 的回复");
        return;
    }
    Deliver(ReadReply(frame, found->second));
}

RPCReq WsClient::NewCall(std::string action, JRef<JObject> param, OnRPCResp handler) {
    RPCReq call;
    call.ID = ++nowReqID_;
    call.Action = std::move(action);
    call.Param = std::move(param);
    call.OnResp = std::move(handler);
    return call;
}

void WsClient::Req(std::string action, JRef<JObject> param, OnRPCResp handler) {
    reqQueue_.push_back(
        NewCall(std::move(action), std::move(param), RequestHandler(std::move(handler))));
    TrySendQueue();
}

void WsClient::Push(std::string action, JRef<JObject> param) {
    reqQueue_.push_back(NewCall(std::move(action), std::move(param), {}));
    TrySendQueue();
}

void WsClient::ReqNow(std::string action, JRef<JObject> param, OnRPCResp handler) {
    SendCall(NewCall(std::move(action), std::move(param), RequestHandler(std::move(handler))));
}

void WsClient::PushNow(std::string action, JRef<JObject> param) {
    SendCall(NewCall(std::move(action), std::move(param), {}));
}

void WsClient::TrySendQueue() {
    if (!sendingReq_.empty()) return;
    // Pushes go out until the first request; the rest wait for its reply.
    while (!reqQueue_.empty()) {
        RPCReq call = std::move(reqQueue_.front());
        reqQueue_.pop_front();
        const bool wantsReply = call.NeedResp();
        SendCall(std::move(call));
        if (wantsReply) break;
    }
}

void WsClient::SendCall(RPCReq call) {
    if (call.NeedResp()) {
        call.StartTime = Now();
        sendingReq_[call.ID] = call;
    }
    if (IsConnected()) {
        if (WriteLog && !call.NeedResp()) Log::Info(CallLine(">>", call));
        SendFrame(*call.ToJson());
        return;
    }
    InvokeResp(call, ERR_OFFLINE);
    Connect();
}

void WsClient::InvokeResp(const RPCReq& call, std::string_view error) {
    RPCResp resp;
    resp.Req = call;
    resp.Error = std::string(error);
    resp.IsNetErr = true;
    Deliver(resp);
}

void WsClient::Deliver(const RPCResp& resp) {
    sendingReq_.erase(resp.Req.ID);
    if (!resp.Req.OnResp) return;
    if (WriteLog) {
        if (resp.Success())
            Log::Info(ReplyLine(">>", resp));
        else
            Log::Error(ReplyLine(">>", resp));
    }
    try {
        resp.Req.OnResp(resp);
    } catch (...) {
        Log::Error("RPC回调发生异常 " + Engine::ExceptionText(std::current_exception()));
    }
    TrySendQueue();
}

void WsClient::SendFrame(const JObject& frame) {
    if (IsConnected()) socket_->Send(WriteFrame(frame, Cipher()));
}

void WsClient::HandleClosed(std::uint64_t serial) {
    // Once per socket: its own closed notice and the handling Close queued may both arrive.
    if (serial <= closedSerial_) return;
    closedSerial_ = serial;
    if (WriteLog) Log::Info(lastRecv_ ? "[WS] 连接已断开" : "[WS] 连接失败");
    lastPing_.reset();
    lastRecv_.reset();
    // A socket opened after this one was closed is left alone.
    const bool current = socket_ && serial == socketSerial_;
    if (current) {
        socket_->Unsubscribe();
        socket_.reset();
        open_ = false;
    }
    std::vector<RPCReq> awaiting;
    for (const auto& [id, call] : sendingReq_) awaiting.push_back(call);
    for (const RPCReq& call : awaiting) InvokeResp(call, ERR_OFFLINE);
    OnClosed();
    if (!socket_ && Enabled() && AutoReconnect) ScheduleReconnect();
}

void WsClient::ScheduleReconnect() {
    reconnectAt_ = Now() + (connTry_ < RECON_TRY ? RECON_INTERVAL : RECON_INTERVAL2);
}

}  // namespace KPlugin::RPC
