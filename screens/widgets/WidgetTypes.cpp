#include "screens/widgets/WidgetTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "screens/widgets/CommonRedPoint.h"
#include "screens/widgets/LanguagePictures.h"
#include "screens/widgets/ScreenShowEffects.h"
#include "screens/widgets/ShowByFunc.h"
#include "screens/widgets/TabBtn.h"
#include "ui_framework/effects/EffectTypes.h"
#include "ui_framework/focus/FocusTypes.h"
#include "ui_framework/mesh/MeshTypes.h"

namespace UI {

void RegisterWidgetTypes() {
    RegisterEffectTypes();
    KPlugin::Focus::RegisterFocusTypes();
    RegisterMeshTypes();
    if (Engine::TypeRegistry::Find(typeid(CommonRedPoint))) return;
    CommonRedPoint::Register();
    RegisterLanguagePictures();
    ShowByFunc::Register();
    TabBtn::Register();
    RegisterScreenShowEffects();
}

}  // namespace UI
