/*
 * Turns a held confirm into repeated taps and a short one into a single tap. Pressing down
 * schedules the repetition, releasing decides whether a tap is still owed, and losing the focus
 * stops both.
 */
#include "ui_framework/focus/FocusItemPress.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui_framework/focus/FocusManager.h"

namespace KPlugin::Focus {
namespace {

bool Presses(const FocusItem& item) { return item.IsShowEffect && FocusManager::Ins().ClickEnable; }

}  // namespace

void FocusItemPress::OnPointerDown() {
    if (!Presses(*this)) return;
    isInvoking = false;
    isLoseFocus = false;
    CancelRepeat();
    repeated_ = 0;
    Engine::Ref<FocusItemPress> self(this);
    // The 1.0 keeps the division from being an integer one. With the defaults, taps come at 0.3 s
    // and then every 0.067 s, so a hold of 0.45 s makes three.
    repeat_ = CallRepeating(
        needWaitforSec, 1.0 / perSec,
        [self] {
            if (!self) return;
            ++self->repeated_;
            self->OnDown();
        },
        Engine::TimeMode::Unscaled);
    isInvoking = true;
}

void FocusItemPress::OnDown() {
    // Once the focus is lost, nothing taps until the next confirm press on this item clears the
    // flag.
    if (isLoseFocus) return;
    isInvoking = true;
    Tap();
    isDown = true;
}

void FocusItemPress::OnPointerUp() {
    if (!Presses(*this)) return;
    // Must be read before CancelRepeat clears the handle.
    const bool scheduled = IsRoutineRunning(repeat_);
    CancelRepeat();
    // Taps only if the repetition has not; otherwise a long hold would end with one tap too many.
    if (!scheduled || repeated_ == 0) OnDown();
    repeated_ = 0;
    isDown = false;
}

void FocusItemPress::OnPointerReleased() {
    // A release the debounce swallowed still ends the repetition.
    CancelRepeat();
    isDown = false;
}

void FocusItemPress::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    if (!FocusManager::Ins().ClickEnable) return;
    CancelRepeat();
    isDown = false;
    isInvoking = false;
    isLoseFocus = true;
}

void FocusItemPress::CancelRepeat() {
    // Resetting the handle makes repeated calls harmless.
    if (repeat_) StopRoutine(repeat_);
    repeat_ = {};
}

void FocusItemPress::Register() {
    Engine::TypeRegistry::Register<FocusItemPress>("FocusItemPress")
        .Base<FocusItem>()
        .Field("needWaitforSec", &FocusItemPress::needWaitforSec)
        .Field("perSec", &FocusItemPress::perSec);
}

}  // namespace KPlugin::Focus
