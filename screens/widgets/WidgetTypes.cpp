#include "screens/widgets/WidgetTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "screens/widgets/CommonRedPoint.h"
#include "ui_framework/effects/EffectTypes.h"

namespace UI {

void RegisterWidgetTypes() {
    RegisterEffectTypes();
    if (Engine::TypeRegistry::Find(typeid(CommonRedPoint))) return;
    CommonRedPoint::Register();
}

}  // namespace UI
