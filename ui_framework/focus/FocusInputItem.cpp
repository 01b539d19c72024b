/*
 * Holds a text field's content steady while navigation has the field. Gaining focus stores the
 * text in strInput, and Update then either writes that copy back or refreshes it, depending on
 * whether the field is being edited.
 */
#include "ui_framework/focus/FocusInputItem.h"

#include "engine/events/EventSystem.h"
#include "engine/reflection/TypeRegistry.h"

namespace KPlugin::Focus {

void FocusInputItem::OnCreated() {
    FocusItem::OnCreated();
    if (!inputItem) inputItem = GetComponent<Engine::InputField>();
}

void FocusInputItem::OnFocused() {
    FocusItem::OnFocused();
    isFoucsed = true;
    if (inputItem) strInput = inputItem->GetText();
}

void FocusInputItem::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    isFoucsed = false;
}

void FocusInputItem::Update() {
    if (!isFoucsed || !inputItem) return;
    // Not being edited, the stored text wins; being edited, the field wins, so typed text survives
    // the end of editing.
    if (!inputItem->IsFocused())
        inputItem->SetTextWithoutNotify(strInput);
    else
        strInput = inputItem->GetText();
}

// Skips the base version, which would test ClickEnable first, and so has to clear the selection
// itself.
void FocusGuideItem::OnFocused() {
    if (OnGetFocus) OnGetFocus();
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->SetSelected(nullptr);
}

void FocusInputItem::Register() {
    Engine::TypeRegistry::Register<FocusInputItem>("FocusInputItem")
        .Base<FocusItem>()
        .Field("inputItem", &FocusInputItem::inputItem);
}

void FocusGuideItem::Register() {
    Engine::TypeRegistry::Register<FocusGuideItem>("FocusGuideItem").Base<FocusItem>();
}

}  // namespace KPlugin::Focus
