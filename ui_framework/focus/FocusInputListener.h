#pragma once
// Turns the frame's remote-control and keyboard keys into navigation events. It reads the keys
// the event system recorded for the frame, before any behaviour's Update, so a screen that
// reads the same key later in the frame can ask whether navigation already took it.
//
// Arrows act on release; confirm goes down on press and up on release, the up at most once per
// PointerDownDelay; back goes down and up; menu (or right Control) and home act on release.
// PointerRelease is every confirm release, debounced or not.
#include <functional>
#include <vector>

#include "engine/input/KeyStates.h"
#include "engine/time/FrameServices.h"
#include "foundation/engine/Singleton.h"

namespace KPlugin::Focus {

class FocusInputListener final : public Singleton<FocusInputListener> {
public:
    using Handlers = std::vector<std::function<void()>>;

    static constexpr float PointerDownDelay = 0.3f;

    Handlers OnLeft, OnRight, OnUp, OnDown, OnPointerDown, OnPointerUp, OnBackDown, OnBackUp,
        OnMenu, OnHome, OnPointerRelease;
    float delayTime = 0;

    static bool IsRightArrow(const Engine::KeyStates& keys);
    static bool IsUpArrow(const Engine::KeyStates& keys);
    static bool IsLeftArrow(const Engine::KeyStates& keys);
    static bool IsDownArrow(const Engine::KeyStates& keys);
    static bool IsPointerDown(const Engine::KeyStates& keys);
    static bool IsPointerUp(const Engine::KeyStates& keys);
    static bool IsBackDown(const Engine::KeyStates& keys);
    static bool IsBackUp(const Engine::KeyStates& keys);
    static bool IsMenuUp(const Engine::KeyStates& keys);
    static bool IsHomeUp(const Engine::KeyStates& keys);

    // One frame of key polling over `keys`, `unscaledDelta` seconds after the last.
    void Poll(const Engine::KeyStates& keys, float unscaledDelta);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::FrameServices::Token service_ = 0;
};

}  // namespace KPlugin::Focus
