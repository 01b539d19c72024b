#include "foundation/json/JName.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/json/JTokenPool.h"

namespace KPlugin::Data::Json {

JName::Shared* JName::NewBlock(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("member name of " + std::to_string(text.size()) + " bytes");
    }
    auto* shared = static_cast<Shared*>(JTokenPool::Allocate(sizeof(Shared) + text.size()));
    shared->references = 1;
    shared->size = static_cast<std::uint32_t>(text.size());
    std::memcpy(shared + 1, text.data(), text.size());
    return shared;
}

void JName::Free(Shared* shared) noexcept {
    JTokenPool::Release(shared, sizeof(Shared) + shared->size);
}

}  // namespace KPlugin::Data::Json
