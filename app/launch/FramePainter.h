#pragma once
// Draws the world's current state into a renderer: one frame of the loop, or a screenshot taken
// between frames (which draws the same state again, so it shows exactly what the player sees).
#include <filesystem>
#include <functional>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UiRenderer.h"

namespace App {

class FramePainter {
public:
    // Without a text renderer labels are not drawn.
    FramePainter(Engine::Renderer& renderer, Engine::TextRenderer* text);

    // Drawn over the game's canvases in every painted frame and screenshot (the debug console).
    void SetOverlay(std::function<void(Engine::Renderer&)> overlay) {
        overlay_ = std::move(overlay);
    }

    void Paint(const Engine::World& world);
    // Paints the world again and writes the picture as PNG; throws RenderError when it cannot.
    void SaveScreenshot(const Engine::World& world, const std::filesystem::path& png);

private:
    void Draw(const Engine::World& world);

    Engine::Renderer& renderer_;
    Engine::UiRenderer ui_;
    std::function<void(Engine::Renderer&)> overlay_;
};

}  // namespace App
