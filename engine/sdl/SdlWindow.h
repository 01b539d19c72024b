#pragma once
// The game's window: portrait 9:16, resizable, high-DPI aware, with a renderer that fits the canvas
// into whatever size the window has. F11 toggles full screen (see SdlInput::Poll).
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlSupport.h"

namespace Engine {

struct WindowOptions {
    std::string title = "BallSort";
    int width = 540;  // screen points
    int height = 960;
    bool fullscreen = false;
    TextureSize canvas{540, 960};
};

class SdlWindow {
public:
    explicit SdlWindow(const WindowOptions& options = {});

    SdlRenderer& Renderer() { return *renderer_; }
    // In screen points, the unit of mouse and touch positions.
    TextureSize Size() const;
    bool Fullscreen() const;
    void ToggleFullscreen();
    Uint32 Id() const { return SDL_GetWindowID(window_.get()); }

private:
    // Closed in reverse: the renderer, then the window, then the video subsystem.
    SdlSubsystem video_;
    WindowHandle window_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace Engine
