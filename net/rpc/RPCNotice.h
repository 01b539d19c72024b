#pragma once
// A notice of the WebSocket client (connected, closed, killed by the server): handlers are added
// and removed by token, optionally for an owner, and called in the order added. A handler that
// fails is logged and the others still hear the notice.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SafeCall.h"
#include "net/rpc/HandlerOwner.h"

namespace KPlugin::RPC {

template <typename... Args>
class RPCNotice {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    explicit RPCNotice(std::string name) : name_(std::move(name)) {}

    Token Add(Handler handler) { return AddFor({}, std::move(handler)); }
    // Heard only while `owner` (a std::shared_ptr or an Engine::Ref) lives.
    template <typename Owner>
    Token Add(const Owner& owner, Handler handler) {
        return AddFor(OwnerAliveOf(owner), std::move(handler));
    }
    void Remove(Token token) {
        std::erase_if(entries_, [token](const Entry& entry) { return entry.token == token; });
    }
    std::size_t Count() const { return entries_.size(); }

    void operator()(Args... args) {
        std::erase_if(entries_, [](const Entry& entry) { return !StillOwned(entry.alive); });
        // A snapshot: a handler may add or remove handlers.
        const std::vector<Entry> heard = entries_;
        for (const Entry& entry : heard) {
            if (!StillOwned(entry.alive)) continue;
            Engine::SafeCall([&] { entry.handler(args...); }, [this] { return "[WS] " + name_; });
        }
    }

private:
    struct Entry {
        Token token;
        OwnerAlive alive;
        Handler handler;
    };

    Token AddFor(OwnerAlive alive, Handler handler) {
        entries_.push_back({++lastToken_, std::move(alive), std::move(handler)});
        return lastToken_;
    }

    std::string name_;
    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};

}  // namespace KPlugin::RPC
