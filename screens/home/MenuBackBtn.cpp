/*
 * Turns a tap or the device back key into one step back on the launcher's stack, both by way of
 * GoBack.
 */
#include "screens/home/MenuBackBtn.h"

#include "engine/reflection/TypeRegistry.h"
#include "screens/home/ModMenu.h"
#include "screens/tips/WaitingDialog.h"

namespace UI {

void MenuBackBtn::OnPointerClick(const Engine::PointerEventData&) { GoBack(); }

bool MenuBackBtn::OnBackKey() {
    // False leaves the key untaken, so the launcher can go on to its own handling.
    if (dontRespondToEscapeKey) return false;
    GoBack();
    // The key counts as taken even when the waiting dialog stopped GoBack; otherwise the launcher
    // could pass it on to NativeBackPress.
    return true;
}

void MenuBackBtn::GoBack() const {
    if (WaitingDialog::Ins()) return;
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(destroy);
}

void MenuBackBtn::Register() {
    static const bool registered = [] {
        Engine::TypeRegistry::Register<MenuBackBtn>("MenuBackBtn")
            .Field("destroy", &MenuBackBtn::destroy)
            .Field("dontRespondToEscapeKey", &MenuBackBtn::dontRespondToEscapeKey);
        return true;
    }();
    (void)registered;
}

}  // namespace UI
