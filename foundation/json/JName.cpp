/*
 * Holds the parts of JName that only names too long for the handle, or empty texts when hashed,
 * need: making, hashing and freeing.
 */
#include "foundation/json/JName.h"

#include <cstring>
#include <limits>

#include "foundation/json/JSizes.h"
#include "foundation/json/JTokenPool.h"

namespace KPlugin::Data::Json {

JName::Shared* JName::NewBlock(std::string_view text) {
    const std::uint32_t size =
        Checked32(text.size(), std::numeric_limits<std::uint32_t>::max(), "member name length");
    auto* shared = static_cast<Shared*>(JTokenPool::Allocate(sizeof(Shared) + size));
    // The one reference belongs to the handle being constructed.
    shared->references = 1;
    shared->size = size;
    std::memcpy(shared + 1, text.data(), text.size());
    return shared;
}

// Long names are rare; a byte at a time is fast enough for them.
std::uint64_t JName::HashBytes(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    // The last multiplication carries the mixing up into the highest bits, where JMemberIndex
    // takes its first slot.
    return MixWord(hash);
}

void JName::Free(Shared* shared) noexcept {
    // The size must equal the one NewBlock allocated, so shared->size may not change in between.
    JTokenPool::Release(shared, sizeof(Shared) + shared->size);
}

}  // namespace KPlugin::Data::Json
