#pragma once
// What a renderer makes once and draws in many frames (rasterised texts, scaled copies of
// regions), kept least recently used first out. An entry used in the current frame is never
// dropped, so what was handed out this frame stays valid until the next BeginFrame. Beyond the
// capacity the least recently used entries go at BeginFrame and after each Insert.
//
// Before a new entry is made, MakeRoom drops the least recently used one if it has not been used
// for `unseenFrames` frames (a clock's earlier second, a bar's earlier width): the new entry is
// then made in the memory the old one leaves, so a screen whose drawing keeps changing runs in
// the memory it has instead of growing the heap until the cache is full. Nothing is dropped for
// being unseen alone: what a screen closed a moment ago drew stays until new entries need room.
//
// `drop` runs on every value the cache lets go of (its destructor included), for values that
// hold something the destructor does not free, such as a renderer's texture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/render/LruCache.h"

namespace Engine {

// Two seconds at 60 frames a second.
inline constexpr std::size_t DEFAULT_UNSEEN_FRAMES = 120;

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class FrameCache {
public:
    // `unseenFrames` is at least 1: an entry used this frame is never taken for a new one.
    explicit FrameCache(std::size_t capacity, std::size_t unseenFrames = DEFAULT_UNSEEN_FRAMES,
                        std::function<void(Value&)> drop = {})
        : capacity_(capacity),
          unseenFrames_(std::max<std::size_t>(unseenFrames, 1)),
          drop_(std::move(drop)) {}
    ~FrameCache() {
        if (drop_) entries_.ForEach([this](const Key&, Slot& slot) { drop_(slot.value); });
    }
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    void BeginFrame() {
        ++frame_;
        EvictOverCapacity();
    }

    // The value, marked as used this frame; nullptr when absent.
    Value* Find(const Key& key) {
        Slot* slot = entries_.Find(key);
        if (!slot) return nullptr;
        slot->lastFrame = frame_;
        return &slot->value;
    }

    // Called before the value of a missing key is made.
    void MakeRoom() {
        if (!entries_.Empty() && entries_.Oldest().second.lastFrame + unseenFrames_ <= frame_)
            DropOldest();
    }

    // Adds the value as used this frame.
    Value& Insert(const Key& key, Value value) {
        Value& inserted = entries_.Insert(key, Slot{std::move(value), frame_}).value;
        EvictOverCapacity();
        return inserted;
    }

    // Drops every entry for which `pick(key, value)` is true.
    template <typename Pick>
    void RemoveIf(Pick pick) {
        entries_.RemoveIf([&](const Key& key, Slot& slot) {
            if (!pick(key, slot.value)) return false;
            if (drop_) drop_(slot.value);
            return true;
        });
    }

    std::size_t Size() const { return entries_.Size(); }

private:
    struct Slot {
        Value value;
        std::uint64_t lastFrame = 0;
    };

    void EvictOverCapacity() {
        while (entries_.Size() > capacity_ && entries_.Oldest().second.lastFrame < frame_)
            DropOldest();
    }
    void DropOldest() {
        if (drop_) drop_(entries_.Oldest().second.value);
        entries_.RemoveOldest();
    }

    std::size_t capacity_;
    std::size_t unseenFrames_;
    std::function<void(Value&)> drop_;
    std::uint64_t frame_ = 1;
    LruCache<Key, Slot, Hash> entries_;
};

}  // namespace Engine
