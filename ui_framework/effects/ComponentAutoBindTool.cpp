/*
 * Registers the component's bind list with the type registry as its one field, keyed m_BindComs.
 */
#include "ui_framework/effects/ComponentAutoBindTool.h"

#include "engine/reflection/TypeRegistry.h"

namespace UI {

void ComponentAutoBindTool::Register() {
    Engine::TypeRegistry::Register<ComponentAutoBindTool>("ComponentAutoBindTool")
        .Field("m_BindComs", &ComponentAutoBindTool::m_BindComs);
}

}  // namespace UI
