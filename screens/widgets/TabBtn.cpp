#include "screens/widgets/TabBtn.h"

#include "engine/reflection/TypeRegistry.h"

namespace UI {

void TabBtn::OnCreated() {
    _toggle = GetComponent<Engine::Toggle>();
    if (_toggle) _toggle->onValueChanged.AddListener([this](bool on) { OnToggleOn(on); });
}

void TabBtn::SetActive(bool active) {
    if (active && _toggle) _toggle->SetIsOn(true);
}

void TabBtn::OnToggleOn(bool on) {
    if (on && !isActived) HandleData(true);
}

void TabBtn::HandleData(bool active) {
    if (activeNode) activeNode->SetActive(active);
    if (disactiveNode) disactiveNode->SetActive(!active);
    isActived = active;
    if (active) {
        Engine::Node* self = _toggle ? _toggle->GetNode() : GetNode();
        if (Engine::Node* parent = self->Parent()) {
            for (Engine::Node* sibling : parent->Children()) {
                if (sibling == self || !sibling->ActiveInHierarchy()) continue;
                if (TabBtn* tab = sibling->GetComponent<TabBtn>()) tab->HandleData(false);
            }
        }
    }
    for (const Engine::Ref<Engine::Node>& content : contents)
        if (content) content->SetActive(active);
    onActiveChange.Invoke([this] { return "tab \"" + GetNode()->Name() + "\""; }, active,
                          customArg);
}

void TabBtn::Register() {
    Engine::TypeRegistry::Register<TabBtn>("TabBtn")
        .Field("activeNode", &TabBtn::activeNode)
        .Field("disactiveNode", &TabBtn::disactiveNode)
        .Field("contents", &TabBtn::contents)
        .Field("customArg", &TabBtn::customArg);
}

}  // namespace UI
