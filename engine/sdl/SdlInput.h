#pragma once
// SDL events to the engine's input events: mouse and touch to pointers in canvas pixels (through
// the same letterbox fit the renderer draws with), keys to engine keys, window close to a quit
// request. Events the engine has no use for are dropped.
#include <SDL2/SDL.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/CanvasFit.h"

namespace Engine {

class SdlWindow;

class SdlInput {
public:
    SdlInput(TextureSize canvas, TextureSize windowSize);

    std::optional<InputEvent> Translate(const SDL_Event& event);
    // Drains SDL's event queue. F11 toggles the window's full screen and is not passed on.
    std::vector<InputEvent> Poll(SdlWindow& window);

private:
    Point ToCanvas(float x, float y) const;
    std::optional<InputEvent> Finger(const SDL_TouchFingerEvent& finger, PointerPhase phase);

    TextureSize canvas_;
    TextureSize window_;
    CanvasFit fit_;
    std::map<SDL_FingerID, int> fingers_;  // finger -> pointer id while it touches
};

}  // namespace Engine
