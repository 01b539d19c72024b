/*
 * Runs the scroll types' Register functions in the initializer of a function-local static, which
 * C++ executes only once, even under concurrent first calls.
 */
#include "ui_framework/scroll/ScrollTypes.h"

#include "ui_framework/scroll/LayoutElement.h"
#include "ui_framework/scroll/RecyclingGrid.h"
#include "ui_framework/scroll/SimpleScroller.h"

namespace UI {

void RegisterScrollTypes() {
    static const bool registered = [] {
        LayoutElement::Register();
        RecyclingGrid::Register();
        SimpleScroller::Register();
        return true;
    }();
    (void)registered;
}

}  // namespace UI
