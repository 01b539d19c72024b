#pragma once
// Where frames go and input comes from: a real window on the desktop, or an offscreen surface for
// headless runs (no display needed, the same pixels the window would show). The frame loop sees
// only this interface.
#include <memory>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/Renderer.h"

namespace App {

struct Options;

struct DisplayInput {
    std::vector<Engine::InputEvent> events;
    // Each time the window lost (false) or regained (true) the player's attention since the last
    // poll, in order: focus, minimising and restoring.
    std::vector<bool> attention;
    // The window's pixels may be lost or out of place (uncovered, resized, shown again): the next
    // frame must be painted even when nothing in the game changed.
    bool repaint = false;
};

class Display {
public:
    virtual ~Display() = default;

    virtual Engine::Renderer& Renderer() = 0;
    virtual DisplayInput Poll() = 0;
    // A window shows frames as they happen, so its loop follows real time; offscreen frames each
    // take one fixed step of game time, as fast as they can be drawn.
    virtual bool RealTime() const = 0;
    // In pixels, for the engine's Screen.
    virtual Engine::TextureSize Size() const = 0;
};

// The window, or the offscreen surface with --headless. Throws when it cannot be made.
std::unique_ptr<Display> OpenDisplay(const Options& options);

}  // namespace App
