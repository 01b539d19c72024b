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
    shared->references = 1;
    shared->size = size;
    std::memcpy(shared + 1, text.data(), text.size());
    return shared;
}

void JName::Free(Shared* shared) noexcept {
    JTokenPool::Release(shared, sizeof(Shared) + shared->size);
}

}  // namespace KPlugin::Data::Json
