#pragma once
// A list of callbacks that one owner calls together: the red-dot marks' change listeners, the
// gift timer's refresh notice. Each registration is removed by the token it returned, so the same
// callback may be added twice and removed once.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace GameClient {

using ListenerId = std::uint64_t;

template <typename... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    // 0 for an empty callback, which is not kept.
    ListenerId Add(Callback callback) {
        if (!callback) return 0;
        entries_.emplace_back(++lastId_, std::move(callback));
        return lastId_;
    }
    void Remove(ListenerId id) {
        std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }

    // Calls the callbacks registered when the call starts, in registration order; one that is
    // added or removed meanwhile takes effect from the next call.
    void Invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<ListenerId, Callback>> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace GameClient
