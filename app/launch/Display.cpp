/*
 * Provides the two displays the frame loop can run on, a desktop window and an offscreen surface,
 * and picks one from the options. The window gathers its input from two sources: SdlInput for the
 * game's events, and an SDL event watch that notes attention changes and the need to repaint. Poll
 * hands both over together and clears what the watch had noted. The offscreen display has no input
 * at all.
 */
#include "app/launch/Display.h"

#include <SDL2/SDL.h>

#include <utility>

#include "app/launch/CommandLine.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlWindow.h"

namespace App {
namespace {

// SDL holds this object's address while the watch is registered, so it must stay where it was
// built; OpenDisplay keeps it on the heap.
class WindowDisplay final : public Display {
public:
    explicit WindowDisplay(const Options& options)
        : window_(Engine::WindowOptions{.title = "Ball Sort",
                                        .width = options.windowWidth,
                                        .height = options.windowHeight,
                                        .canvas = {options.windowWidth, options.windowHeight}}),
          input_({options.windowWidth, options.windowHeight}, window_.Size()) {
        // The input layer drops focus changes; a watch sees every event as SDL queues it.
        SDL_AddEventWatch(&WindowDisplay::Watch, this);
    }
    // SDL finds the watch by the same function and pointer pair. It is removed before the members
    // go, since Watch reads window_.
    ~WindowDisplay() override { SDL_DelEventWatch(&WindowDisplay::Watch, this); }

    Engine::Renderer& Renderer() override { return window_.Renderer(); }
    bool RealTime() const override { return true; }
    Engine::TextureSize Size() const override { return window_.Size(); }

    DisplayInput Poll() override {
        DisplayInput polled;
        // Polled first, so that window events SDL queues during this call are already noted when
        // the two lines below collect them.
        polled.events = input_.Poll(window_);
        // Swapping with the new, empty list hands the changes over in order and leaves none to be
        // reported twice.
        polled.attention.swap(attention_);
        polled.repaint = std::exchange(repaint_, false);
        return polled;
    }

private:
    // SDL ignores what an event watch returns, so 0 does not drop the event.
    static int Watch(void* self, SDL_Event* event) {
        if (event->type != SDL_WINDOWEVENT) return 0;
        auto& display = *static_cast<WindowDisplay*>(self);
        if (event->window.windowID != display.window_.Id()) return 0;
        // Set for every event of this window, even one that leaves the pixels intact; the cost is
        // one extra paint.
        display.repaint_ = true;
        switch (event->window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                display.attention_.push_back(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                display.attention_.push_back(true);
                break;
            default:
                break;
        }
        return 0;
    }

    // Declared before input_, whose constructor argument asks window_ for its size.
    Engine::SdlWindow window_;
    Engine::SdlInput input_;
    std::vector<bool> attention_;
    // Starts true, so the first poll asks for a paint.
    bool repaint_ = true;
};

class OffscreenDisplay final : public Display {
public:
    explicit OffscreenDisplay(const Options& options)
        : renderer_({options.windowWidth, options.windowHeight}) {}

    Engine::Renderer& Renderer() override { return renderer_; }
    DisplayInput Poll() override { return {}; }
    bool RealTime() const override { return false; }
    Engine::TextureSize Size() const override { return renderer_.CanvasSize(); }

private:
    Engine::OffscreenRenderer renderer_;
};

}  // namespace

std::unique_ptr<Display> OpenDisplay(const Options& options) {
    if (options.headless) return std::make_unique<OffscreenDisplay>(options);
    // Signals are the game's own business (QuitSignals), not turned into SDL quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Made after the hint is set, because SDL reads it when its event handling starts.
    return std::make_unique<WindowDisplay>(options);
}

}  // namespace App
