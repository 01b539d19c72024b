#include "engine/sdl/SdlWindow.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

SDL_Window* OpenWindow(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window) ThrowSdlError("cannot open the window");
    return window;
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
        return accelerated;
    }
    Log::Warning(std::string("window: no accelerated renderer (") + SDL_GetError() +
                 "); drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options)
    : video_(SDL_INIT_VIDEO), window_(OpenWindow(options)) {
    try {
        renderer_ = std::make_unique<SdlRenderer>(CreateRenderer(window_), options.canvas);
    } catch (...) {
        SDL_DestroyWindow(window_);
        throw;
    }
}

SdlWindow::~SdlWindow() {
    renderer_.reset();
    SDL_DestroyWindow(window_);
}

TextureSize SdlWindow::Size() const {
    TextureSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

bool SdlWindow::Fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("window: cannot change full screen: ") + SDL_GetError());
    }
}

}  // namespace Engine
