#include "foundation/json/JTokenPool.h"

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace KPlugin::Data::Json::JTokenPool::detail {

thread_local constinit std::array<FreeSlots, CLASSES> freeSlots{};
thread_local constinit ThreadBlocks threadBlocks{};

namespace {

constexpr std::size_t BLOCK_BYTES = 64 * 1024;
// Once a thread holds this much, it is building large trees: from then on it takes
// blocks of a huge page each, so that a tree of many megabytes costs a few page faults instead of
// thousands, and walking it a few address translations.
constexpr std::size_t LARGE_AFTER_BYTES = 4 * 1024 * 1024;
constexpr std::size_t HUGE_PAGE_BYTES = 2 * 1024 * 1024;

// A block of a huge page, aligned to it; nullptr where there is none to be had.
char* HugePageBlock() {
#if defined(__linux__)
    void* mapped = ::mmap(nullptr, 2 * HUGE_PAGE_BYTES, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    auto* start = static_cast<char*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    char* aligned = start + (HUGE_PAGE_BYTES - address % HUGE_PAGE_BYTES) % HUGE_PAGE_BYTES;
    if (aligned != start) {
        ::munmap(start, static_cast<std::size_t>(aligned - start));
    }
    ::munmap(aligned + HUGE_PAGE_BYTES,
             static_cast<std::size_t>(start + 2 * HUGE_PAGE_BYTES - (aligned + HUGE_PAGE_BYTES)));
    ::madvise(aligned, HUGE_PAGE_BYTES, MADV_HUGEPAGE);
    return aligned;
#else
    return nullptr;
#endif
}

// A new block for memory, from which slots are cut as they are needed.
void TakeBlock(UnusedMemory& memory) {
    std::size_t bytes = BLOCK_BYTES;
    char* block = nullptr;
    if (threadBlocks.takenBytes >= LARGE_AFTER_BYTES) {
        block = HugePageBlock();
        bytes = HUGE_PAGE_BYTES;
    }
    if (!block) {
        block = static_cast<char*>(::operator new(BLOCK_BYTES));
        bytes = BLOCK_BYTES;
    }
    threadBlocks.takenBytes += bytes;
    memory.next = block;
    memory.end = block + bytes;
}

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

// Slots are cut from unused memory one at a time as they are first needed, rather than linked up
// front, so that a process touches only the memory its tokens use: a small document read at start
// costs no page faults for the rest of the block. What is left at a block's end when a slot no
// longer fits, or of the shared block once classes have their own, is not used.
void* AllocateSlow(std::size_t sizeClass) {
    FreeSlots& slots = freeSlots[sizeClass];
    if (!slots.reserve.head) {
        const std::size_t slotBytes = (sizeClass + 1) * GRANULE;
        UnusedMemory& memory =
            threadBlocks.takenBytes < SHARED_BLOCKS_BYTES ? threadBlocks.shared : slots.unused;
        if (static_cast<std::size_t>(memory.end - memory.next) >= slotBytes) {
            return std::exchange(memory.next, memory.next + slotBytes);
        }
        slots.reserve = SharedDepot().Take(sizeClass);
        if (!slots.reserve.head) {
            TakeBlock(memory);
            return std::exchange(memory.next, memory.next + slotBytes);
        }
    }
    slots.current = std::exchange(slots.reserve, Chain());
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
