#include "foundation/json/JName.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/json/JTokenPool.h"

namespace KPlugin::Data::Json {

JName::JName(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (text.size() <= INLINE_BYTES) {
        bits_ = text.size() << 1 | INLINE_MARK;
        std::memcpy(reinterpret_cast<char*>(&bits_) + 1, text.data(), text.size());
        return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("member name of " + std::to_string(text.size()) + " bytes");
    }
    auto* shared = static_cast<Shared*>(JTokenPool::Allocate(sizeof(Shared) + text.size()));
    shared->references = 1;
    shared->size = static_cast<std::uint32_t>(text.size());
    std::memcpy(shared + 1, text.data(), text.size());
    bits_ = reinterpret_cast<std::uintptr_t>(shared);
}

void JName::Free(Shared* shared) noexcept {
    JTokenPool::Release(shared, sizeof(Shared) + shared->size);
}

}  // namespace KPlugin::Data::Json
