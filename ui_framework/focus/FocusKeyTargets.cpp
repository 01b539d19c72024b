/*
 * Connects the back, menu and home keys to nodes on the screen, and shows or hides nodes depending
 * on whether focus navigation is on. Key targets add themselves to a list in FocusManager when
 * enabled and leave it when disabled. When their key arrives they tap their own node through the
 * event system, so the node reacts as it would to a touch.
 */
#include "ui_framework/focus/FocusKeyTargets.h"

#include <algorithm>

#include "engine/events/EventSystem.h"
#include "engine/reflection/TypeRegistry.h"
#include "ui_framework/focus/FocusManager.h"

namespace KPlugin::Focus {
namespace {

template <typename T>
void Remove(std::vector<Engine::Ref<T>>& list, const T* item) {
    // Drops references that have become empty along with the item itself.
    std::erase_if(list,
                  [item](const Engine::Ref<T>& entry) { return !entry || entry.Get() == item; });
}

// Targets leave their list when disabled, also while the manager is being torn down.
template <typename T>
void Leave(std::vector<Engine::Ref<T>> FocusManager::*list, const T* item) {
    // Uses Existing, since with no manager there is no list to leave.
    if (FocusManager* manager = FocusManager::Existing()) Remove(manager->*list, item);
}

}  // namespace

void TapForFocus(Engine::Node& node) {
    // Without a current event system the tap is simply dropped.
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->Tap(node);
}

void FocusCancelItem::OnEnabled() {
    // The item is in the list at once, but its Root may stay empty for the next two frames, so
    // readers of the list must allow for that.
    FocusManager::Ins().CancelItems.emplace_back(this);
    StartRoutine(FindRootLater(this));
}

void FocusCancelItem::OnDisabled() { Leave(&FocusManager::CancelItems, this); }

Engine::Routine FocusCancelItem::FindRootLater(Engine::Ref<FocusCancelItem> item) {
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    // The item may be gone after the wait, and a Root that was set beforehand is kept.
    if (item && !item->Root) item->Root = item->GetNode()->GetComponentInParent<FocusRoot>(true);
}

void FocusCancelItem::OnBackUp() {
    // Back respects ClickEnable; the menu and home targets below tap without asking.
    if (FocusManager::Ins().ClickEnable) TapForFocus(*GetNode());
}

void FocusShieldCancelItem::OnEnabled() {
    // This type has no key action of its own; being in the list is all it contributes here.
    FocusManager::Ins().ShieldCancelItems.emplace_back(this);
}

void FocusShieldCancelItem::OnDisabled() { Leave(&FocusManager::ShieldCancelItems, this); }

void FocusMenuItem::OnEnabled() { FocusManager::Ins().MenuItems.emplace_back(this); }

void FocusMenuItem::OnDisabled() { Leave(&FocusManager::MenuItems, this); }

void FocusMenuItem::OnMenu() { TapForFocus(*GetNode()); }

void FocusHomeItem::OnEnabled() { FocusManager::Ins().HomeItems.emplace_back(this); }

void FocusHomeItem::OnDisabled() { Leave(&FocusManager::HomeItems, this); }

void FocusHomeItem::OnHome() { TapForFocus(*GetNode()); }

// Decided once, at the moment of enabling. A later change of Enable() has no effect until the node
// is enabled again, and a node switched off here needs something else to activate it.
void DisableOnFocusable::OnEnabled() { GetNode()->SetActive(!FocusManager::Ins().Enable()); }

// The mirror image of DisableOnFocusable: of two nodes carrying one each, enabled under the same
// setting, just one stays visible.
void EnableOnFocusable::OnEnabled() { GetNode()->SetActive(FocusManager::Ins().Enable()); }

void FocusCancelItem::Register() {
    Engine::TypeRegistry::Register<FocusCancelItem>("FocusCancelItem")
        .Field("Root", &FocusCancelItem::Root);
}

void FocusShieldCancelItem::Register() {
    Engine::TypeRegistry::Register<FocusShieldCancelItem>("FocusShieldCancelItem");
}

void FocusMenuItem::Register() { Engine::TypeRegistry::Register<FocusMenuItem>("FocusMenuItem"); }

void FocusHomeItem::Register() { Engine::TypeRegistry::Register<FocusHomeItem>("FocusHomeItem"); }

void DisableOnFocusable::Register() {
    Engine::TypeRegistry::Register<DisableOnFocusable>("DisableOnFocusable");
}

void EnableOnFocusable::Register() {
    Engine::TypeRegistry::Register<EnableOnFocusable>("EnableOnFocusable");
}

}  // namespace KPlugin::Focus
