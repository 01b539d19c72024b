#pragma once
// Input as the engine sees it, whatever the backend: pointers (mouse or touch, in canvas pixels),
// the few keys a remote control or keyboard drives the game with, typed text, a quit request and
// window size changes.
#include <string>
#include <variant>

#include "engine/render/Geometry.h"

namespace Engine {

enum class PointerPhase { Down, Move, Up };
enum class PointerSource { Mouse, Touch };

// The mouse is pointer 0; each finger on the screen gets the smallest free id from 1 while it is
// down.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Point position;  // canvas pixels; may lie outside the canvas, in the bars around it
    PointerSource source = PointerSource::Mouse;
};

enum class Key {
    Back,  // Escape, or the Android back key
    Up,
    Down,
    Left,
    Right,
    Confirm,  // Return, keypad Enter
    Home,
    Menu,
    Backspace,  // deletes in a text field that is being edited
    F12,        // opens the debug tools, in a run started with them
    // The rest of a remote control's or game pad's keys, read only by focus navigation.
    Pause,
    RightControl,  // a keyboard's stand-in for a remote's menu key
    JoystickButton0,
    JoystickButton1,
    JoystickButton11,
};

struct KeyEvent {
    Key key = Key::Confirm;
    bool down = true;
    bool repeat = false;  // a key held down repeats its down event
};

// Text typed on a keyboard (or an input method), for the text field being edited.
struct TextInput {
    std::string utf8;
};

struct QuitRequest {};

struct WindowResized {
    int width = 0;  // window size in screen points
    int height = 0;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextInput, QuitRequest, WindowResized>;

}  // namespace Engine
