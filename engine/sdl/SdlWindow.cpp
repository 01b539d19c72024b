#include "engine/sdl/SdlWindow.h"

#include "engine/core/Log.h"
#include "engine/sdl/SoftwareGl.h"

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

RendererHandle SoftwareRenderer(SDL_Window* window) {
    // The software renderer draws into the window's surface; SDL would show that surface through
    // an OpenGL texture of its own unless told not to, which is the cost it is chosen to avoid.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

RendererHandle AcceleratedRenderer(SDL_Window* window) {
    return RendererHandle(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
}

struct OpenedWindow {
    WindowHandle window;
    RendererHandle renderer;
};

OpenedWindow OpenWindowWithRenderer(const WindowOptions& options) {
    OpenedWindow opened{OpenWindow(options), {}};
    // An explicit choice of SDL's renderer (SDL_RENDER_DRIVER) is the player's to make.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!chosen && HasNoGraphicsDevice()) {
        if ((opened.renderer = SoftwareRenderer(opened.window.get()))) {
            Log::Info("window: no graphics device; drawing in software");
            return opened;
        }
    }
    opened.renderer = AcceleratedRenderer(opened.window.get());
    if (!opened.renderer) {
        Log::Warning(std::string("window: no accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
        opened.renderer = SoftwareRenderer(opened.window.get());
        return opened;
    }
    if (chosen || !DrawsOpenGlInSoftware(opened.renderer.get())) return opened;
    // The driver stays loaded, but the software renderer still draws for a fraction of its time.
    opened.renderer.reset();
    opened.window = OpenWindow(options);
    opened.renderer = SoftwareRenderer(opened.window.get());
    if (opened.renderer) {
        Log::Info("window: OpenGL is drawn by the processor here; drawing in software instead");
    } else {
        opened.renderer = AcceleratedRenderer(opened.window.get());
    }
    return opened;
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : video_(SDL_INIT_VIDEO) {
    OpenedWindow opened = OpenWindowWithRenderer(options);
    window_ = std::move(opened.window);
    // A software renderer draws into the window's surface (SDL makes it anew after a resize).
    renderer_ = std::make_unique<SdlRenderer>(
        std::move(opened.renderer), options.canvas,
        [window = window_.get()] { return SDL_GetWindowSurface(window); });
}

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
