#include "ui_framework/testbeds/TestbedTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui_framework/testbeds/MsgTest.h"
#include "ui_framework/testbeds/UIPoolTest.h"
#include "ui_framework/testbeds/UIStackTest.h"

namespace KUI {

void RegisterTestbedTypes() {
    if (Engine::TypeRegistry::Find(typeid(MsgTest))) return;
    Engine::TypeRegistry::Register<MsgTest>("MsgTest");
    Engine::TypeRegistry::Register<UIStackTest>("UIStackTest")
        .Field("TopPanel", &UIStackTest::TopPanel)
        .Field("MainBoard", &UIStackTest::MainBoard)
        .Field("Black", &UIStackTest::Black)
        .Field("Dialog", &UIStackTest::Dialog)
        .Field("OtherBoard", &UIStackTest::OtherBoard);
    Engine::TypeRegistry::Register<UIPoolTest>("UIPoolTest").Field("prefab", &UIPoolTest::prefab);
}

}  // namespace KUI
