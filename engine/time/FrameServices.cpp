#include "engine/time/FrameServices.h"

#include <algorithm>

#include "engine/core/SafeCall.h"

namespace Engine {

FrameServices::Token FrameServices::Add(std::string name, std::function<void()> service) {
    Token token = nextToken_++;
    entries_.push_back({token, std::move(name), std::move(service)});
    return token;
}

void FrameServices::Remove(Token token) {
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [token](const Entry& e) { return e.token == token; });
    if (entry == entries_.end()) return;
    // While running, erasing would shift the entries being walked; the walk drops it afterwards.
    if (running_)
        entry->removed = true;
    else
        entries_.erase(entry);
}

std::size_t FrameServices::Count() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const Entry& e) { return !e.removed; });
}

void FrameServices::RunAll() {
    running_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) continue;
        // A copy, because a service that adds another may move the entries.
        auto service = entries_[i].service;
        SafeCall(service, [&] { return "frame service \"" + entries_[i].name + "\""; });
    }
    running_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace Engine
