/*
 * Runs a scriptable WebSocket server on one background thread, where an io_context accepts
 * connections, reads frames and writes replies. Each accepted socket becomes a Connection that
 * handshakes, then reads in a loop and hands every text to Impl::Received, which records it and
 * decides whether a pong is due. Test calls that touch a connection or the acceptor are posted to
 * that thread through RunThere, so connection state needs no lock. The recorded frames, the
 * handshake count and the ping settings are shared between threads under Impl's mutex, and its
 * condition variable wakes the waiting calls.
 */
#include "tests/net/support/WsTestServer.h"

#include <algorithm>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "foundation/json/JObject.h"
#include "foundation/json/JString.h"

namespace NetTest {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JString;

namespace {

// The "T" of a frame, empty when the text is not a frame object.
std::string KindOf(const std::string& text) {
    auto frame = JObject::OptParse(text);
    return frame["T"]->OptString("");
}

// The stamp goes back unchanged, so {"T":"Ping","P":1234} becomes {"T":"Pong","P":1234} and the
// client can work out the delay from its own clock.
std::string PongFor(const std::string& ping) {
    auto frame = JObject::OptParse(ping);
    auto pong = JObject::New();
    pong->Add("T", JString::New("Pong"));
    pong->Add("P", frame["P"]);
    return pong->ToString();
}

}  // namespace

// Each pending operation's handler holds a shared pointer to the connection, which keeps the
// stream and buffers alive until it completes. The object must therefore be owned by a shared_ptr
// before Start is called.
struct Connection : std::enable_shared_from_this<Connection> {
    Connection(tcp::socket socket, int serial, WsTestServer::Impl& owner)
        : ws(std::move(socket)), number(serial), server(owner) {}

    websocket::stream<tcp::socket> ws;
    int number;
    WsTestServer::Impl& server;
    beast::flat_buffer buffer;
    // The front element is the text being written. It stays there until the write completes,
    // because asio::buffer refers to the string without copying it; appending to a deque does not
    // move it.
    std::deque<std::string> outbox;
    bool open = false;
    // Separates a connection that is over from one still shaking hands. Both have open == false,
    // but Send queues for the second and discards for the first.
    bool ended = false;

    void Start();
    void Read();
    void Send(std::string text);
    void Write();
    // Closing the socket makes the pending read complete with an error, which ends the read loop.
    // Socket errors are ignored because the peer may already have gone.
    void Drop() {
        open = false;
        ended = true;
        beast::error_code ignored;
        ws.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
        ws.next_layer().close(ignored);
    }
};

struct WsTestServer::Impl {
    asio::io_context context{1};
    // Without this, run() would return once nothing is pending, for example after Refuse with no
    // connection left, and a later RunThere would wait forever.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    tcp::acceptor acceptor{context};
    int port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Frame> frames;
    std::vector<std::string> ignored{"Ping"};
    bool answerPings = true;
    int connections = 0;  // handshakes completed
    // Counted at the TCP accept, before the handshake, and used to number connections from 1. It
    // can run ahead of connections when a handshake fails.
    int accepted = 0;
    // Connections are appended and not removed when they end, so the last one is the newest even
    // if it is closed.
    std::vector<std::shared_ptr<Connection>> live;

    std::thread thread;

    // Port 0 lets the system pick a free port, which is read back and stored so that a later
    // Listen can bind the same one. Address reuse must be set before bind, or connections
    // lingering from before could block the rebinding.
    void Listen(int onPort) {
        tcp::endpoint where(asio::ip::address_v4::loopback(), static_cast<unsigned short>(onPort));
        acceptor.open(where.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(where);
        acceptor.listen();
        port = acceptor.local_endpoint().port();
        Accept();
    }

    void Accept() {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            // Closing the acceptor lands here and ends the chain of accepts; listening again
            // starts a new one.
            if (ec) return;
            auto connection = std::make_shared<Connection>(std::move(socket), ++accepted, *this);
            live.push_back(connection);
            connection->Start();
            Accept();
        });
    }

    // Answering and recording are independent, so a ping can get its pong while its kind is kept
    // out of the record. The pong is only signalled through answered, and the caller sends it
    // after the lock is released.
    void Received(const Connection& from, const std::string& text, bool& answered) {
        const std::string kind = KindOf(text);
        std::lock_guard lock(mutex);
        answered = kind == "Ping" && answerPings;
        if (std::find(ignored.begin(), ignored.end(), kind) == ignored.end()) {
            frames.push_back({from.number, text});
            changed.notify_all();
        }
    }

    std::shared_ptr<Connection> Newest() { return live.empty() ? nullptr : live.back(); }
};

void Connection::Start() {
    ws.async_accept([self = shared_from_this()](beast::error_code ec) {
        if (ec) return;
        self->open = true;
        {
            std::lock_guard lock(self->server.mutex);
            ++self->server.connections;
        }
        self->server.changed.notify_all();
        // Texts sent during the handshake were only queued, so the first write has to be started
        // here.
        if (!self->outbox.empty()) self->Write();
        self->Read();
    });
}

void Connection::Read() {
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (ec) {
            self->open = false;
            self->ended = true;
            self->server.changed.notify_all();
            return;
        }
        std::string text = beast::buffers_to_string(self->buffer.data());
        self->buffer.consume(self->buffer.size());
        bool answer = false;
        self->server.Received(*self, text, answer);
        if (answer) self->Send(PongFor(text));
        self->Read();
    });
}

// Sent once the opening handshake is done; dropped after the connection ended.
void Connection::Send(std::string text) {
    if (ended) return;
    outbox.push_back(std::move(text));
    // A size of 1 means no write is running. A second text makes it 2 and merely waits, and the
    // running write's handler sends it next; the stream allows only one write at a time.
    if (open && outbox.size() == 1) Write();
}

void Connection::Write() {
    ws.async_write(asio::buffer(outbox.front()),
                   [self = shared_from_this()](beast::error_code ec, std::size_t) {
                       if (ec) return;
                       self->outbox.pop_front();
                       if (!self->outbox.empty()) self->Write();
                   });
}

// Listening starts before the thread does, so the port is known and connections can queue as soon
// as the constructor returns. The thread may use a plain pointer because the destructor joins it
// before impl_ is released.
WsTestServer::WsTestServer() : impl_(std::make_shared<Impl>()) {
    impl_->Listen(0);
    impl_->thread = std::thread([impl = impl_.get()] { impl->context.run(); });
}

WsTestServer::~WsTestServer() {
    impl_->keepRunning.reset();
    impl_->context.stop();
    impl_->thread.join();
}

std::string WsTestServer::Url() const {
    return "ws://127.0.0.1:" + std::to_string(Port()) + "/rpc";
}

int WsTestServer::Port() const { return impl_->port; }

void WsTestServer::AnswerPings(bool answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->answerPings = answer;
}

void WsTestServer::IgnoreKinds(std::vector<std::string> kinds) {
    std::lock_guard lock(impl_->mutex);
    impl_->ignored = std::move(kinds);
}

// Runs `action` on the server's thread and waits for it, so what a test asked for has happened
// (or at least started) when the call returns.
static void RunThere(WsTestServer::Impl& impl, const std::function<void()>& action) {
    // The lambda refers to locals of this call, which is sound only because the call waits for it.
    // Calling this from the server's own thread would deadlock, since that thread would wait for
    // work only it can run.
    std::promise<void> done;
    asio::post(impl.context, [&] {
        action();
        done.set_value();
    });
    done.get_future().wait();
}

void WsTestServer::Send(const std::string& text) {
    RunThere(*impl_, [this, text] {
        if (auto connection = impl_->Newest()) connection->Send(text);
    });
}

void WsTestServer::Drop() {
    RunThere(*impl_, [this] {
        if (auto connection = impl_->Newest()) connection->Drop();
    });
}

void WsTestServer::Refuse() {
    RunThere(*impl_, [this] {
        beast::error_code ignored;
        impl_->acceptor.close(ignored);
    });
}

void WsTestServer::Listen() {
    RunThere(*impl_, [this] { impl_->Listen(impl_->port); });
}

int WsTestServer::Connections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->connections;
}

int WsTestServer::OpenConnections() const {
    int open = 0;
    RunThere(*impl_, [&] {
        for (const auto& connection : impl_->live) open += connection->open ? 1 : 0;
    });
    return open;
}

std::vector<WsTestServer::Frame> WsTestServer::Frames() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->frames;
}

bool WsTestServer::WaitFrames(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(impl_->mutex);
    // The condition is tested before sleeping, so frames recorded earlier count at once. The total
    // is since the server was made, not since this call.
    return impl_->changed.wait_for(lock, limit, [&] { return impl_->frames.size() >= count; });
}

bool WsTestServer::WaitConnections(int count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, limit, [&] { return impl_->connections >= count; });
}

}  // namespace NetTest
