/*
 * Turns SDL events into engine input events: Poll drains the queue and passes each event to
 * Translate, which tries the mouse first and then touch, keys, text and the window. Pointer
 * positions go through the current canvas fit, which a resize event recomputes, so events have to
 * be translated in the order they arrive. Fingers keep a small id in a map from first contact
 * until they lift.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/sdl/SdlWindow.h"

namespace Engine {
namespace {

// Several SDL keys may share one engine key, as Escape and the system back key do. A key without
// an entry gives nothing, and Translate then drops the event.
std::optional<Key> EngineKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Confirm;
        case SDLK_HOME:
        case SDLK_AC_HOME:
            return Key::Home;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Key::Menu;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_F12:
            return Key::F12;
        case SDLK_PAUSE:
            return Key::Pause;
        case SDLK_RCTRL:
            return Key::RightControl;
        default:
            return std::nullopt;
    }
}

std::optional<Key> JoystickKey(Uint8 button) {
    switch (button) {
        case 0:
            return Key::JoystickButton0;
        case 1:
            return Key::JoystickButton1;
        case 11:
            return Key::JoystickButton11;
        default:
            return std::nullopt;
    }
}

// Motion counts as Move whether or not a button is held; of the buttons only the left one is a
// pointer. A rejected mouse event goes on to Translate's switch, which has no case for it and
// drops it.
std::optional<PointerPhase> MousePhase(const SDL_Event& event) {
    // SDL mirrors touches as mouse events (and the mouse as touches); each is taken once, at its
    // source.
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return PointerPhase::Move;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInput::SdlInput(TextureSize canvas, TextureSize windowSize)
    : canvas_(canvas),
      window_(windowSize),
      fit_(CanvasFit::Compute(canvas, static_cast<float>(windowSize.width),
                              static_cast<float>(windowSize.height))) {}

Point SdlInput::ToCanvas(float x, float y) const { return fit_.ToCanvas({x, y}); }

// Pointer ids start at 1 because the mouse uses 0, and a new finger takes the lowest free one.
// With fingers on 1 and 2, lifting the first frees 1, and the next finger down gets 1 again while
// the other keeps 2.
std::optional<InputEvent> SdlInput::Finger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    auto it = fingers_.find(finger.fingerId);
    // A second Down for a finger already in the map keeps the id it has.
    if (phase == PointerPhase::Down && it == fingers_.end()) {
        auto taken = [this](int candidate) {
            for (const auto& [other, used] : fingers_) {
                if (used == candidate) return true;
            }
            return false;
        };
        int id = 1;
        while (taken(id)) ++id;
        it = fingers_.emplace(finger.fingerId, id).first;
    }
    if (it == fingers_.end()) return std::nullopt;  // a finger that went down before we listened
    // SDL gives touch positions as fractions of the window, so 0.5 in a window 1280 wide is 640
    // before the fit is applied; mouse positions arrive in window units and skip this step.
    PointerEvent event{phase, it->second,
                       ToCanvas(finger.x * static_cast<float>(window_.width),
                                finger.y * static_cast<float>(window_.height)),
                       PointerSource::Touch};
    // Erased only now, since the event above still reads the id through the iterator.
    if (phase == PointerPhase::Up) fingers_.erase(it);
    return event;
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event) {
    if (auto phase = MousePhase(event)) {
        bool moved = event.type == SDL_MOUSEMOTION;
        float x = static_cast<float>(moved ? event.motion.x : event.button.x);
        float y = static_cast<float>(moved ? event.motion.y : event.button.y);
        return PointerEvent{*phase, 0, ToCanvas(x, y), PointerSource::Mouse};
    }
    switch (event.type) {
        case SDL_FINGERDOWN:
            return Finger(event.tfinger, PointerPhase::Down);
        case SDL_FINGERMOTION:
            return Finger(event.tfinger, PointerPhase::Move);
        case SDL_FINGERUP:
            return Finger(event.tfinger, PointerPhase::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto key = EngineKey(event.key.keysym.sym);
            if (!key) return std::nullopt;
            return KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0};
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            auto key = JoystickKey(event.jbutton.button);
            if (!key) return std::nullopt;
            return KeyEvent{*key, event.type == SDL_JOYBUTTONDOWN, false};
        }
        case SDL_TEXTINPUT:
            return TextInput{event.text.text};
        case SDL_QUIT:
            return QuitRequest{};
        case SDL_WINDOWEVENT:
            // SDL also sends SDL_QUIT when the last window closes, so one close can yield two quit
            // requests.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return QuitRequest{};
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The size and the fit change together: touches are scaled by the one and then
                // mapped by the other.
                window_ = {event.window.data1, event.window.data2};
                fit_ = CanvasFit::Compute(canvas_, static_cast<float>(window_.width),
                                          static_cast<float>(window_.height));
                return WindowResized{window_.width, window_.height};
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::vector<InputEvent> SdlInput::Poll(SdlWindow& window) {
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Only the first press toggles. Repeats and the release go on to Translate, where F11 has
        // no engine key and is dropped.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            window.ToggleFullscreen();
            continue;
        }
        if (auto translated = Translate(event)) events.push_back(*translated);
    }
    return events;
}

}  // namespace Engine
