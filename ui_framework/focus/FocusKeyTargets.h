#pragma once
// What the back, menu and home keys press, and what shows only with navigation on or off. None
// of these takes the focus: each key goes to the most recently enabled target of its kind.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui_framework/focus/FocusRoot.h"

namespace KPlugin::Focus {

// The back key's target: a close or back button. Its screen root is found two frames after it
// is enabled.
class FocusCancelItem final : public Engine::Behaviour {
public:
    Engine::Ref<FocusRoot> Root;

    void OnBackDown() {}
    void OnBackUp();

    static void Register();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static Engine::Routine FindRootLater(Engine::Ref<FocusCancelItem> item);
};

// While one is enabled, the back key reaches only a cancel target of the screen in front.
class FocusShieldCancelItem final : public Engine::Behaviour {
public:
    static void Register();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

class FocusMenuItem final : public Engine::Behaviour {
public:
    void OnMenu();
    static void Register();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

class FocusHomeItem final : public Engine::Behaviour {
public:
    void OnHome();
    static void Register();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Shows its node exactly while navigation is off (a hint for touch play).
class DisableOnFocusable final : public Engine::Behaviour {
public:
    static void Register();

protected:
    void OnEnabled() override;
};

// Shows its node exactly while navigation is on.
class EnableOnFocusable final : public Engine::Behaviour {
public:
    static void Register();

protected:
    void OnEnabled() override;
};

// A tap on the node as a finger would send it, when navigation lets presses through.
void TapForFocus(Engine::Node& node);

}  // namespace KPlugin::Focus
