#pragma once
// A back button: a tap on it, or the device back key while its screen is on top, goes back one
// step on the launcher's stack. Neither does anything while the waiting dialog is open, so a
// purchase or a login in progress cannot be left.
#include "engine/core/Behaviour.h"
#include "engine/input/EventHandlers.h"
#include "ui_framework/stack/BackKey.h"

namespace UI {

class MenuBackBtn final : public Engine::Behaviour,
                          public Engine::IPointerClickHandler,
                          public KUI::IBackKeyHandler {
public:
    // Whether the screen that is left is destroyed rather than parked for the next open.
    bool destroy = true;
    bool dontRespondToEscapeKey = false;

    void OnPointerClick(const Engine::PointerEventData& data) override;
    bool OnBackKey() override;

    static void Register();

private:
    void GoBack() const;
};

}  // namespace UI
