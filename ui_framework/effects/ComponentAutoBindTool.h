#pragma once
// The components a template binds on an object, reached by their place in the list and checked
// for their type, so a screen's code needs no path lookups for them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace UI {

class ComponentAutoBindTool final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Component>> m_BindComs;

    // The entry as a T; null (logged) for an index outside the list or an entry of another type.
    template <typename T>
    T* GetBindComponent(int index) const {
        if (index < 0 || index >= static_cast<int>(m_BindComs.size())) {
            Engine::Log::Error("索引无效");
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(m_BindComs[static_cast<std::size_t>(index)].Get());
        if (!typed) Engine::Log::Error("类型无效");
        return typed;
    }

    static void Register();
};

}  // namespace UI
