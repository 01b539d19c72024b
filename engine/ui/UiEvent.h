#pragma once
// A widget's event (a click, a value change): listeners run in the order they were added and are
// removed by the token their registration returned. A listener that throws is logged and the
// others still run; listeners may add or remove listeners while the event runs (a removed one
// is not called, an added one first runs next time).
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/SafeCall.h"

namespace Engine {

template <typename... Args>
class UiEvent {
public:
    using Token = std::int64_t;
    using Listener = std::function<void(Args...)>;

    Token AddListener(Listener listener) {
        const Token token = nextToken_++;
        listeners_.emplace(token, std::move(listener));
        return token;
    }
    void RemoveListener(Token token) { listeners_.erase(token); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // `what` names the event in the error log ("click of button \"Play\"").
    template <typename Describe>
    void Invoke(const Describe& what, Args... args) {
        const auto snapshot = listeners_;
        // Not a structured binding: clang 14 (the fuzz build) cannot capture one in a lambda.
        for (const auto& entry : snapshot) {
            if (!listeners_.contains(entry.first)) continue;
            const Listener& listener = entry.second;
            SafeCall([&] { listener(args...); },
                     [&] { return std::string("listener of ") + what(); });
        }
    }

private:
    std::map<Token, Listener> listeners_;
    Token nextToken_ = 1;
};

}  // namespace Engine
