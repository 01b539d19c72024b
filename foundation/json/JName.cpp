#include "foundation/json/JName.h"

#include <new>

#include "foundation/json/JTokenPool.h"

namespace KPlugin::Data::Json {

JName::JName(std::string_view text) {
    if (text.empty()) {
        return;
    }
    void* memory = JTokenPool::Allocate(sizeof(Shared));
    try {
        text_ = new (memory) Shared{1, std::string(text)};
    } catch (...) {
        JTokenPool::Release(memory, sizeof(Shared));
        throw;
    }
}

void JName::Free(Shared* shared) noexcept {
    shared->~Shared();
    JTokenPool::Release(shared, sizeof(Shared));
}

}  // namespace KPlugin::Data::Json
