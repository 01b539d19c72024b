#pragma once
// A map that remembers the order of use, for caches that drop what was used least recently.
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace Engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    // The value, marked as just used; nullptr when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->second;
    }

    // Adds or replaces; the entry counts as just used.
    Value& Insert(const Key& key, Value value) {
        if (Value* existing = Find(key)) return *existing = std::move(value);
        entries_.emplace_front(key, std::move(value));
        index_.emplace(entries_.front().first, entries_.begin());
        return entries_.front().second;
    }

    std::size_t Size() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }

    // The least recently used entry; the cache must not be empty.
    std::pair<const Key, Value>& Oldest() { return entries_.back(); }
    void RemoveOldest() {
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }

    template <typename Visit>
    void ForEach(Visit visit) {
        for (auto& [key, value] : entries_) visit(key, value);
    }

    // Drops every entry for which `pick(key, value)` is true.
    template <typename Pick>
    void RemoveIf(Pick pick) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (pick(it->first, it->second)) {
                index_.erase(it->first);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Clear() {
        index_.clear();
        entries_.clear();
    }

private:
    using Entries = std::list<std::pair<const Key, Value>>;
    Entries entries_;
    std::unordered_map<Key, typename Entries::iterator, Hash> index_;
};

}  // namespace Engine
