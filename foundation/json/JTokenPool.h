#pragma once

#include <array>
#include <cstddef>
#include <new>

// Memory for tokens and their containers' element storage. Parsing a table database makes
// hundreds of thousands of small tokens and dropping it frees them all; through the general heap
// that costs more than the parse itself. Each thread keeps free slots per size class and trades
// them with the other threads in batches through a shared depot, so a token may be freed on
// another thread than the one that made it. Slot memory is never returned to the system; it is
// reused for the next tokens. Builds with AddressSanitizer use the general heap instead, so that
// it still sees every token.
namespace KPlugin::Data::Json::JTokenPool {

namespace detail {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool POOLED = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool POOLED = false;
#else
inline constexpr bool POOLED = true;
#endif
#else
inline constexpr bool POOLED = true;
#endif

inline constexpr std::size_t GRANULE = 16;
inline constexpr std::size_t CLASSES = 10;  // slots of 16 to 160 bytes

struct Slot {
    Slot* next;
};

struct Chain {
    Slot* head = nullptr;
    std::size_t length = 0;
};

inline constexpr std::size_t BATCH = 512;  // slots per trade with the depot

// Memory of a block that no slot has used yet.
struct UnusedMemory {
    char* next = nullptr;
    char* end = nullptr;
};

// A thread's free slots of one size class: the chain in use and one full batch in reserve, so
// that trading with the depot never has to walk a chain, and the unused rest of the class's own
// block. Trivially destructible, so that it stays usable while static objects are destroyed; a
// thread that ends leaves its few cached slots unused.
struct FreeSlots {
    Chain current;
    Chain reserve;
    UnusedMemory unused;
};
extern thread_local constinit std::array<FreeSlots, CLASSES> freeSlots;

// Until a thread has taken this much from the system, slots of every class are cut from one block
// after another, so that the tokens of a small document share their pages whatever their sizes,
// as they would in one buffer. After that, each class has blocks of its own: a large tree is then
// reused class by class, and each slot's cache line holds slots of its own size, which the next
// tree takes one after another.
inline constexpr std::size_t SHARED_BLOCKS_BYTES = 1024 * 1024;
struct ThreadBlocks {
    UnusedMemory shared;
    std::size_t takenBytes = 0;
};
extern thread_local constinit ThreadBlocks threadBlocks;

constexpr std::size_t SizeClass(std::size_t size) { return (size + GRANULE - 1) / GRANULE - 1; }

// Takes a slot from the reserve, the unused memory, the depot or a new block.
void* AllocateSlow(std::size_t sizeClass);
// Moves the full current chain to the reserve, handing an older reserve to the depot.
void ShelveBatch(std::size_t sizeClass) noexcept;

}  // namespace detail

inline void* Allocate(std::size_t size) {
    const std::size_t sizeClass = detail::SizeClass(size);
    if (!detail::POOLED || sizeClass >= detail::CLASSES) {
        return ::operator new(size);
    }
    detail::Chain& free = detail::freeSlots[sizeClass].current;
    if (!free.head) {
        return detail::AllocateSlow(sizeClass);
    }
    detail::Slot* slot = free.head;
    free.head = slot->next;
    --free.length;
    // The next slot is handed out soon, and finding the one after it reads it: fetched now, that
    // read does not hold up the next token.
    __builtin_prefetch(free.head, 1);
    return slot;
}

inline void Release(void* memory, std::size_t size) noexcept {
    const std::size_t sizeClass = detail::SizeClass(size);
    if (!detail::POOLED || sizeClass >= detail::CLASSES) {
        ::operator delete(memory);
        return;
    }
    detail::Chain& free = detail::freeSlots[sizeClass].current;
    auto* slot = static_cast<detail::Slot*>(memory);
    slot->next = free.head;
    free.head = slot;
    if (++free.length == detail::BATCH) {
        detail::ShelveBatch(sizeClass);
    }
}

}  // namespace KPlugin::Data::Json::JTokenPool
