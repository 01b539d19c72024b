#include "foundation/json/JTokenPool.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace KPlugin::Data::Json::JTokenPool::detail {

thread_local constinit std::array<FreeSlots, CLASSES> freeSlots{};

namespace {

constexpr std::size_t BLOCK_BYTES = 64 * 1024;

// Free slots handed back by threads that held too many, for threads that run out.
class Depot {
public:
    Chain Take(std::size_t sizeClass) {
        const std::lock_guard lock(mutex_);
        std::vector<Chain>& chains = chains_[sizeClass];
        if (chains.empty()) {
            return {};
        }
        const Chain chain = chains.back();
        chains.pop_back();
        return chain;
    }

    void Give(std::size_t sizeClass, Chain chain) {
        const std::lock_guard lock(mutex_);
        chains_[sizeClass].push_back(chain);
    }

private:
    std::mutex mutex_;
    std::array<std::vector<Chain>, CLASSES> chains_;
};

Depot& SharedDepot() {
    // Never destroyed: tokens held by static objects are freed after every destructor has run.
    static Depot* depot = new Depot();
    return *depot;
}

}  // namespace

namespace {

constexpr std::size_t CARVED_BYTES = 4096;

// Links the slots of the next page of the block into a chain, in address order.
Chain CarvePage(FreeSlots& slots, std::size_t sizeClass) {
    const std::size_t slotBytes = (sizeClass + 1) * GRANULE;
    const std::size_t count = std::max<std::size_t>(
        1, std::min<std::size_t>(CARVED_BYTES / slotBytes,
                                 (slots.unusedEnd - slots.unused) / slotBytes));
    Chain chain;
    for (std::size_t i = count; i-- > 0;) {
        auto* slot = reinterpret_cast<Slot*>(slots.unused + i * slotBytes);
        slot->next = chain.head;
        chain.head = slot;
    }
    chain.length = count;
    slots.unused += count * slotBytes;
    return chain;
}

}  // namespace

// Slots are cut from a block a page at a time as they are first needed, rather than all linked
// up front, so that a process touches only the memory its tokens use: a small document read at
// start costs no page faults for the rest of each block.
void* AllocateSlow(std::size_t sizeClass) {
    FreeSlots& slots = freeSlots[sizeClass];
    if (slots.reserve.head) {
        slots.current = std::exchange(slots.reserve, Chain());
    } else if (slots.unused != slots.unusedEnd) {
        slots.current = CarvePage(slots, sizeClass);
    } else {
        slots.current = SharedDepot().Take(sizeClass);
        if (!slots.current.head) {
            const std::size_t slotBytes = (sizeClass + 1) * GRANULE;
            slots.unused = static_cast<char*>(::operator new(BLOCK_BYTES));
            slots.unusedEnd = slots.unused + BLOCK_BYTES / slotBytes * slotBytes;
            slots.current = CarvePage(slots, sizeClass);
        }
    }
    Slot* slot = slots.current.head;
    slots.current.head = slot->next;
    --slots.current.length;
    return slot;
}

void ShelveBatch(std::size_t sizeClass) noexcept {
    FreeSlots& slots = freeSlots[sizeClass];
    if (slots.reserve.head) {
        try {
            SharedDepot().Give(sizeClass, slots.reserve);
        } catch (...) {
            return;  // no room to record the batch: keep growing this chain rather than lose it
        }
    }
    slots.reserve = std::exchange(slots.current, Chain());
}

}  // namespace KPlugin::Data::Json::JTokenPool::detail
