#include "engine/time/FrameServices.h"

#include <algorithm>

#include "engine/core/SafeCall.h"

namespace Engine {

FrameServices::Token FrameServices::Add(ServicePhase phase, std::string name,
                                        std::function<void()> service) {
    Entry entry{nextToken_++, phase, std::move(name), std::move(service)};
    const Token token = entry.token;
    // While running, inserting would shift the entries being walked.
    if (running_)
        added_.push_back(std::move(entry));
    else
        Insert(std::move(entry));
    return token;
}

void FrameServices::Insert(Entry entry) {
    const auto after = std::upper_bound(
        entries_.begin(), entries_.end(), entry.phase,
        [](ServicePhase phase, const Entry& existing) { return phase < existing.phase; });
    entries_.insert(after, std::move(entry));
}

void FrameServices::Remove(Token token) {
    const auto matches = [token](const Entry& e) { return e.token == token; };
    if (std::erase_if(added_, matches) > 0) return;
    auto entry = std::find_if(entries_.begin(), entries_.end(), matches);
    if (entry == entries_.end()) return;
    // While running, erasing would shift the entries being walked; the walk drops it afterwards.
    if (running_)
        entry->removed = true;
    else
        entries_.erase(entry);
}

std::size_t FrameServices::Count() const {
    return added_.size() + std::count_if(entries_.begin(), entries_.end(),
                                         [](const Entry& e) { return !e.removed; });
}

std::vector<std::string> FrameServices::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_)
        if (!entry.removed) names.push_back(entry.name);
    return names;
}

void FrameServices::RunAll() {
    running_ = true;
    for (Entry& entry : entries_) {
        if (entry.removed) continue;
        // The walk neither adds nor drops entries (see Add and Remove), so `entry` stays put.
        SafeCall(entry.service, [&] { return "frame service \"" + entry.name + "\""; });
    }
    running_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    for (Entry& entry : added_) Insert(std::move(entry));
    added_.clear();
}

}  // namespace Engine
