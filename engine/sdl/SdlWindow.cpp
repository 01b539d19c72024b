#include "engine/sdl/SdlWindow.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

WindowHandle OpenWindow(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                         flags));
    if (!window) ThrowSdlError("cannot open the window");
    return window;
}

RendererHandle CreateRenderer(SDL_Window* window) {
    if (RendererHandle accelerated{
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)}) {
        return accelerated;
    }
    Log::Warning(std::string("window: no accelerated renderer (") + SDL_GetError() +
                 "); drawing in software");
    return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options)
    : video_(SDL_INIT_VIDEO),
      window_(OpenWindow(options)),
      // A software renderer draws into the window's surface (SDL makes it anew after a resize).
      renderer_(std::make_unique<SdlRenderer>(
          CreateRenderer(window_.get()), options.canvas,
          [window = window_.get()] { return SDL_GetWindowSurface(window); })) {}

TextureSize SdlWindow::Size() const {
    TextureSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

bool SdlWindow::Fullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_.get(), Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) !=
        0) {
        Log::Warning(std::string("window: cannot change full screen: ") + SDL_GetError());
    }
}

}  // namespace Engine
