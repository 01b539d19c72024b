#include "foundation/json/JTokenPool.h"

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

Chain CarveBlock(std::size_t sizeClass) {
    const std::size_t slotBytes = (sizeClass + 1) * GRANULE;
    char* block = static_cast<char*>(::operator new(BLOCK_BYTES));
    Chain chain;
    // Linked from the end, so that slots are handed out in address order.
    for (std::size_t offset = (BLOCK_BYTES / slotBytes - 1) * slotBytes;; offset -= slotBytes) {
        auto* slot = reinterpret_cast<Slot*>(block + offset);
        slot->next = chain.head;
        chain.head = slot;
        ++chain.length;
        if (offset == 0) {
            break;
        }
    }
    return chain;
}

}  // namespace

void* AllocateSlow(std::size_t sizeClass) {
    FreeSlots& slots = freeSlots[sizeClass];
    if (slots.reserve.head) {
        slots.current = std::exchange(slots.reserve, Chain());
    } else {
        slots.current = SharedDepot().Take(sizeClass);
        if (!slots.current.head) {
            slots.current = CarveBlock(sizeClass);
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
