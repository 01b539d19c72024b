/*
 * Registers the test behaviours under their names, the screen-stack ones first. ActivePanelDialog
 * stands for both types registered here, so a repeated call adds neither again.
 */
#include "debug/testing/TestTypes.h"

#include "debug/testing/ActivePanelDialog.h"
#include "debug/testing/TestUGUIGrey.h"
#include "engine/reflection/TypeRegistry.h"
#include "ui_framework/testbeds/TestbedTypes.h"

namespace Debug {

void RegisterTestTypes() {
    KUI::RegisterTestbedTypes();
    if (Engine::TypeRegistry::Find(typeid(ActivePanelDialog))) return;
    Engine::TypeRegistry::Register<ActivePanelDialog>("ActivePanelDialog");
    Engine::TypeRegistry::Register<TestUGUIGrey>("TestUGUIGrey");
}

}  // namespace Debug
