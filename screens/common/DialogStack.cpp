/*
 * Passes requests on to the ModMenu instance, which is looked up afresh on every call. Without a
 * menu nothing opens or closes, and callers get null or false.
 */
#include "screens/common/DialogStack.h"

#include "engine/core/Log.h"
#include "screens/home/ModMenu.h"

namespace UI::DialogStack {

KUI::UIGroupRef Overlay(std::string_view name, const KUI::UIArgs& args) {
    // Both names go in as one group, so a single Back closes the dialog together with its
    // backdrop.
    return OverlayGroup({"UI/AlphaBGBlock", std::string(name)}, args);
}

// The list must hold at least one name, since the error message reads the last one.
KUI::UIGroupRef OverlayGroup(const std::vector<std::string>& names, const KUI::UIArgs& args) {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        Engine::Log::Error("[DialogStack] there is no screen stack to open " + names.back() +
                           " on");
        return nullptr;
    }
    return menu->Overlay(names, args);
}

void Back() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(false);
}

namespace {

bool Holds(const KUI::UIGroup& group, const Engine::Node* screen) {
    for (const KUI::UIItem& item : group.Items())
        if (item.Instance.Get() == screen) return true;
    return false;
}

}  // namespace

bool IsOnTop(const Engine::Node* screen) {
    ModMenu* menu = ModMenu::Ins();
    // Both emptiness checks must come before the back() calls below, which need a last element.
    if (!screen || !menu || menu->Pages().empty() || menu->Pages().back().Groups.empty())
        return false;
    return Holds(*menu->Pages().back().Groups.back(), screen);
}

}  // namespace UI::DialogStack
