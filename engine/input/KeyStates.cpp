#include "engine/input/KeyStates.h"

namespace Engine {

void KeyStates::BeginFrame() {
    for (auto& [key, state] : states_) state.pressed = state.released = false;
}

KeyStates::KeyState KeyStates::State(Key key) const {
    const auto found = states_.find(key);
    return found == states_.end() ? KeyState{} : found->second;
}

void KeyStates::Apply(const KeyEvent& event) {
    KeyState& state = states_[event.key];
    if (event.down) {
        // A held key repeats its down event; only the first one is a press.
        if (!state.held) state.pressed = true;
        state.held = true;
    } else {
        if (state.held) state.released = true;
        state.held = false;
    }
}

}  // namespace Engine
