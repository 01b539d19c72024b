#pragma once
// A focus item that presses again and again while confirm is held: the first repeat after
// needWaitforSec, then perSec a second (unscaled time, so it repeats in dialogs that stop the
// game). A short press presses once, on release.
#include "ui_framework/focus/FocusItem.h"

namespace KPlugin::Focus {

class FocusItemPress final : public FocusItem {
public:
    float needWaitforSec = 0.3f;
    int perSec = 15;
    bool isDown = false;
    bool isInvoking = false;
    bool isLoseFocus = false;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerReleased() override;
    void OnLostFocuse() override;

    static void Register();

private:
    void OnDown();
    void CancelRepeat();

    Engine::RoutineHandle repeat_;
    // Presses the repetition made since confirm went down.
    int repeated_ = 0;
};

}  // namespace KPlugin::Focus
