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
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("member name of " + std::to_string(text.size()) + " bytes");
    }
    text_ = static_cast<Shared*>(JTokenPool::Allocate(sizeof(Shared) + text.size()));
    text_->references = 1;
    text_->size = static_cast<std::uint32_t>(text.size());
    std::memcpy(Bytes(text_), text.data(), text.size());
}

void JName::Free(Shared* shared) noexcept {
    JTokenPool::Release(shared, sizeof(Shared) + shared->size);
}

}  // namespace KPlugin::Data::Json
