#include "screens/tips/TipTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "screens/tips/Black.h"
#include "screens/tips/CommonTip.h"
#include "screens/tips/WaitTip.h"
#include "screens/tips/WaitingDialog.h"

namespace UI {

void RegisterTipTypes() {
    if (Engine::TypeRegistry::Find(typeid(CommonTip))) return;
    Engine::TypeRegistry::Register<CommonTip>("CommonTip")
        .Field("CanvasGroup", &CommonTip::CanvasGroup)
        .Field("Content", &CommonTip::Content);
    Engine::TypeRegistry::Register<WaitTip>("WaitTip").Field("CanvasGroup", &WaitTip::CanvasGroup);
    Engine::TypeRegistry::Register<Black>("Black").Field("CanvasGroup", &Black::CanvasGroup);
    Engine::TypeRegistry::Register<WaitingDialog>("WaitingDialog");
}

}  // namespace UI
