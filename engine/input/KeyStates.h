#pragma once
// Which of the engine's keys are held, and which went down or up during the current frame, the
// way per-frame game code asks ("was Back released this frame?"). The event system feeds it the
// key events queued since the last frame at the start of each frame.
#include <map>

#include "engine/input/InputEvent.h"

namespace Engine {

class KeyStates {
public:
    // Forgets the presses and releases of the frame before; held keys stay held.
    void BeginFrame();
    void Apply(const KeyEvent& event);

    bool Held(Key key) const { return State(key).held; }
    bool Pressed(Key key) const { return State(key).pressed; }
    bool Released(Key key) const { return State(key).released; }

private:
    struct KeyState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    KeyState State(Key key) const;

    std::map<Key, KeyState> states_;
};

}  // namespace Engine
