#include "net/rpc/WsSocket.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace KPlugin::RPC {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
// A peer that never answers the opening or closing handshake does not hold a socket for longer.
constexpr auto HANDSHAKE_LIMIT = std::chrono::seconds(5);
constexpr auto CONNECT_LIMIT = std::chrono::seconds(10);
}  // namespace

struct WsSocketThread::Impl {
    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::thread thread{[this] { context.run(); }};

    ~Impl() {
        keepRunning.reset();
        context.stop();
        thread.join();
    }
};

WsSocketThread::WsSocketThread() : impl_(std::make_unique<Impl>()) {}
WsSocketThread::~WsSocketThread() = default;

// Lives on the socket thread, kept alive by its own pending operations.
struct WsSocket::Session : std::enable_shared_from_this<Session> {
    Session(asio::io_context& context, WsAddress where, Notices listeners)
        : resolver(context),
          ws(context),
          address(std::move(where)),
          notices(std::move(listeners)) {}

    tcp::resolver resolver;
    websocket::stream<beast::tcp_stream> ws;
    WsAddress address;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    bool open = false;
    bool closing = false;
    bool ended = false;

    std::mutex noticesMutex;
    Notices notices;

    template <typename Pick, typename... Args>
    void Notify(Pick pick, Args&&... args) {
        std::lock_guard lock(noticesMutex);
        auto& notice = pick(notices);
        if (notice) notice(std::forward<Args>(args)...);
    }

    void Start() {
        resolver.async_resolve(
            address.host, address.port,
            [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type found) {
                self->OnResolved(ec, std::move(found));
            });
    }

    void OnResolved(beast::error_code ec, const tcp::resolver::results_type& found) {
        if (ec || closing) return End();
        beast::get_lowest_layer(ws).expires_after(CONNECT_LIMIT);
        beast::get_lowest_layer(ws).async_connect(
            found, [self = shared_from_this()](beast::error_code error, const tcp::endpoint&) {
                self->OnConnected(error);
            });
    }

    void OnConnected(beast::error_code ec) {
        if (ec || closing) return End();
        beast::get_lowest_layer(ws).expires_never();
        websocket::stream_base::timeout limits{};
        limits.handshake_timeout = HANDSHAKE_LIMIT;
        limits.idle_timeout = websocket::stream_base::none();
        limits.keep_alive_pings = false;
        ws.set_option(limits);
        ws.async_handshake(
            address.host + ":" + address.port, address.target,
            [self = shared_from_this()](beast::error_code error) { self->OnHandshake(error); });
    }

    void OnHandshake(beast::error_code ec) {
        if (ec) return End();
        open = true;
        if (closing) return StartClosingHandshake();
        Notify([](Notices & n) -> auto& { return n.opened; });
        Read();
    }

    void Read() {
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->OnRead(ec);
        });
    }

    void OnRead(beast::error_code ec) {
        if (ec) return End();
        std::string text = beast::buffers_to_string(buffer.data());
        buffer.consume(buffer.size());
        Notify(
            [](Notices & n) -> auto& { return n.message; }, std::move(text));
        Read();
    }

    void Send(std::string text) {
        if (!open || closing || ended) return;
        outbox.push_back(std::move(text));
        if (outbox.size() == 1) Write();
    }

    void Write() {
        ws.async_write(asio::buffer(outbox.front()),
                       [self = shared_from_this()](beast::error_code ec, std::size_t) {
                           self->OnWritten(ec);
                       });
    }

    void OnWritten(beast::error_code ec) {
        if (ec) return End();
        outbox.pop_front();
        if (!outbox.empty()) return Write();
        if (closing) StartClosingHandshake();
    }

    void Close() {
        if (closing || ended) return;
        closing = true;
        if (!open) {
            // Still connecting: whatever step is pending ends with an error, and so the socket.
            resolver.cancel();
            beast::get_lowest_layer(ws).cancel();
            return;
        }
        if (outbox.empty()) StartClosingHandshake();
    }

    void StartClosingHandshake() {
        ws.async_close(websocket::close_code::normal,
                       [self = shared_from_this()](beast::error_code) { self->End(); });
    }

    void End() {
        if (ended) return;
        ended = true;
        open = false;
        outbox.clear();
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
        Notify([](Notices & n) -> auto& { return n.closed; });
    }
};

std::shared_ptr<WsSocket> WsSocket::Open(WsSocketThread& thread, const WsAddress& address,
                                         Notices notices) {
    auto session = std::make_shared<Session>(thread.impl_->context, address, std::move(notices));
    asio::post(thread.impl_->context, [session] { session->Start(); });
    return std::shared_ptr<WsSocket>(new WsSocket(std::move(session)));
}

void WsSocket::Send(std::string text) {
    asio::post(session_->ws.get_executor(), [session = session_, text = std::move(text)]() mutable {
        session->Send(std::move(text));
    });
}

void WsSocket::Close() {
    asio::post(session_->ws.get_executor(), [session = session_] { session->Close(); });
}

void WsSocket::Unsubscribe() {
    std::lock_guard lock(session_->noticesMutex);
    session_->notices = {};
}

}  // namespace KPlugin::RPC
