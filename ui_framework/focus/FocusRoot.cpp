/*
 * Exposes to the type registry the two numbers FocusManager uses to rank and join screens.
 */
#include "ui_framework/focus/FocusRoot.h"

#include "engine/reflection/TypeRegistry.h"

namespace KPlugin::Focus {

void FocusRoot::Register() {
    Engine::TypeRegistry::Register<FocusRoot>("FocusRoot")
        .Field("PriorityLevel", &FocusRoot::PriorityLevel)
        .Field("RootLayer", &FocusRoot::RootLayer);
}

}  // namespace KPlugin::Focus
