/*
 * Polls the recorded key states once per frame and calls the handlers hooked to each navigation
 * event. A frame service created with the singleton feeds Poll, which tests the keys in a fixed
 * order and runs the matching handler list at once. Confirm releases share one debounce timer,
 * delayTime, that advances only while polling runs.
 */
#include "ui_framework/focus/FocusInputListener.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/World.h"
#include "engine/events/EventSystem.h"

namespace KPlugin::Focus {
namespace {

using Engine::Key;
using Engine::KeyStates;

constexpr std::initializer_list<Key> CONFIRM_KEYS{Key::Confirm, Key::JoystickButton0};
constexpr std::initializer_list<Key> BACK_KEYS{Key::Back, Key::Pause, Key::JoystickButton11,
                                               Key::JoystickButton1};
constexpr std::initializer_list<Key> MENU_KEYS{Key::Menu, Key::RightControl};

// One key of the set is enough, and two keys pressed in the same frame still count as one event.
bool AnyPressed(const KeyStates& keys, std::initializer_list<Key> set) {
    return std::any_of(set.begin(), set.end(), [&](Key key) { return keys.Pressed(key); });
}

bool AnyReleased(const KeyStates& keys, std::initializer_list<Key> set) {
    return std::any_of(set.begin(), set.end(), [&](Key key) { return keys.Released(key); });
}

// The copy also keeps the loop valid when a handler changes the list; a handler removed by an
// earlier one still runs this time. Empty functions are skipped because calling one would throw.
void Fire(const FocusInputListener::Handlers& handlers) {
    // A handler may hook another one; those run from the next event on.
    const auto now = handlers;
    for (const auto& handler : now)
        if (handler) handler();
}

}  // namespace

bool FocusInputListener::IsRightArrow(const KeyStates& keys) { return keys.Released(Key::Right); }
bool FocusInputListener::IsUpArrow(const KeyStates& keys) { return keys.Released(Key::Up); }
bool FocusInputListener::IsLeftArrow(const KeyStates& keys) { return keys.Released(Key::Left); }
bool FocusInputListener::IsDownArrow(const KeyStates& keys) { return keys.Released(Key::Down); }
bool FocusInputListener::IsPointerDown(const KeyStates& keys) {
    return AnyPressed(keys, CONFIRM_KEYS);
}
bool FocusInputListener::IsPointerUp(const KeyStates& keys) {
    return AnyReleased(keys, CONFIRM_KEYS);
}
bool FocusInputListener::IsBackDown(const KeyStates& keys) { return AnyPressed(keys, BACK_KEYS); }
bool FocusInputListener::IsBackUp(const KeyStates& keys) { return AnyReleased(keys, BACK_KEYS); }
bool FocusInputListener::IsMenuUp(const KeyStates& keys) { return AnyReleased(keys, MENU_KEYS); }
bool FocusInputListener::IsHomeUp(const KeyStates& keys) { return keys.Released(Key::Home); }

void FocusInputListener::Poll(const KeyStates& keys, float unscaledDelta) {
    // The timer stops at the limit and starts at 0, so a confirm release in the first 0.3 s of
    // polling is swallowed too.
    delayTime = std::min(delayTime + unscaledDelta, PointerDownDelay);
    // These are separate tests, not a chain: several keys in one frame each fire, arrows before
    // confirm and confirm before back.
    if (IsRightArrow(keys)) Fire(OnRight);
    if (IsUpArrow(keys)) Fire(OnUp);
    if (IsLeftArrow(keys)) Fire(OnLeft);
    if (IsDownArrow(keys)) Fire(OnDown);
    if (IsPointerDown(keys)) Fire(OnPointerDown);
    if (IsPointerUp(keys)) {
        // Only an accepted release restarts the timer. After one at 0 s, a release at 0.2 s is
        // swallowed, and one at 0.35 s passes because the swallowed one did not reset it.
        if (delayTime >= PointerDownDelay) {
            delayTime = 0;
            Fire(OnPointerUp);
        }
        // Every release ends what a held confirm started, even one the debounce swallowed.
        Fire(OnPointerRelease);
    }
    if (IsBackDown(keys)) Fire(OnBackDown);
    if (IsBackUp(keys)) Fire(OnBackUp);
    if (IsMenuUp(keys)) Fire(OnMenu);
    if (IsHomeUp(keys)) Fire(OnHome);
}

void FocusInputListener::OnCreated() {
    Singleton::OnCreated();
    Engine::Ref<FocusInputListener> self(this);
    service_ = Engine::World::Current().Services().Add(
        Engine::ServicePhase::KeyListeners, "FocusInputListener", [self] {
            // While the listener is disabled nothing is polled, so keys released in that time are
            // not delivered later.
            FocusInputListener* listener = self.Get();
            const Engine::EventSystem* events = Engine::EventSystem::Current();
            if (!listener || !events || !listener->IsActiveAndEnabled()) return;
            listener->Poll(events->Keys(), Engine::Time().UnscaledDeltaTime());
        });
}

void FocusInputListener::OnDestroyed() {
    // The token from OnCreated takes the service out again, so no polling is left behind for a
    // destroyed listener.
    GetNode()->GetWorld().Services().Remove(service_);
    Singleton::OnDestroyed();
}

}  // namespace KPlugin::Focus
