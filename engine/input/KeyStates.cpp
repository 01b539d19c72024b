#include "engine/input/KeyStates.h"

namespace Engine {

void KeyStates::BeginFrame() {
    for (KeyState& state : states_) state.pressed = state.released = false;
}

void KeyStates::Apply(const KeyEvent& event) {
    KeyState& state = State(event.key);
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
