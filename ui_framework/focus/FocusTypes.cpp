/*
 * Gathers the registration of the navigation behaviours behind a single call. The function-local
 * static runs its lambda on the first call, and later calls find it initialised and register
 * nothing again.
 */
#include "ui_framework/focus/FocusTypes.h"

#include "ui_framework/focus/FocusFinger.h"
#include "ui_framework/focus/FocusInputItem.h"
#include "ui_framework/focus/FocusItemNeighbours.h"
#include "ui_framework/focus/FocusItemPress.h"
#include "ui_framework/focus/FocusManager.h"
#include "ui_framework/focus/FocusOSAItem.h"
#include "ui_framework/focus/FocusScrollView.h"

namespace KPlugin::Focus {

void RegisterFocusTypes() {
    static const bool registered = [] {
        FocusRoot::Register();
        // Comes ahead of FocusScrollViewButton and FocusOSAItem, whose registrations name
        // FocusItem as their base.
        FocusItem::Register();
        FocusItemMulti::Register();
        FocusItemWithExcept::Register();
        FocusItemPress::Register();
        FocusInputItem::Register();
        FocusGuideItem::Register();
        FocusCancelItem::Register();
        FocusShieldCancelItem::Register();
        FocusMenuItem::Register();
        FocusHomeItem::Register();
        DisableOnFocusable::Register();
        EnableOnFocusable::Register();
        FocusScrollViewFix::Register();
        FocusScrollViewItem::Register();
        FocusScrollViewButton::Register();
        ::FocusOSAItem::Register();
        ::FocusFinger::Register();
        // The value carries no result; it gives the static something to be initialised with.
        return true;
    }();
    (void)registered;
}

}  // namespace KPlugin::Focus
