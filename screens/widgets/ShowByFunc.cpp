#include "screens/widgets/ShowByFunc.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"

namespace UI {

void ShowByFunc::OnCreated() {
    if (!InvokeTarget || FuncName.empty()) return;
    Engine::Behaviour& target = *InvokeTarget;
    const std::string name = Engine::TypeRegistry::NameOf(target) + "." + FuncName;
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(target);
    const Engine::HandlerInfo* handler = type ? type->FindHandler(FuncName) : nullptr;
    if (!handler) {
        Engine::Log::Error("ShowByFunc: " + name + " not found!");
        return;
    }
    const std::any result = handler->invoke(target);
    const bool* answer = std::any_cast<bool>(&result);
    if (!answer) {
        Engine::Log::Error("ShowByFunc: " + name + " should return bool!");
        return;
    }
    const bool visible = *answer == Show;
    if (Targets.empty()) {
        GetNode()->SetActive(visible);
        return;
    }
    for (const Engine::Ref<Engine::Node>& node : Targets)
        if (node) node->SetActive(visible);
}

void ShowByFunc::Register() {
    Engine::TypeRegistry::Register<ShowByFunc>("ShowByFunc")
        .Field("InvokeTarget", &ShowByFunc::InvokeTarget)
        .Field("FuncName", &ShowByFunc::FuncName)
        .Field("Show", &ShowByFunc::Show)
        .Field("Targets", &ShowByFunc::Targets);
}

}  // namespace UI
