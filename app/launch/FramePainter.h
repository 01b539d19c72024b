#pragma once
// Draws the world's current state into a renderer: one frame of the loop, or a screenshot taken
// between frames (which draws the same state again, so it shows exactly what the player sees).
#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UiRenderer.h"

namespace App {

class FramePainter {
public:
    // Without a text renderer labels are not drawn.
    FramePainter(Engine::Renderer& renderer, Engine::TextRenderer* text);

    void Paint(const Engine::World& world);
    // Paints the world again and writes the picture as PNG; throws RenderError when it cannot.
    void SaveScreenshot(const Engine::World& world, const std::filesystem::path& png);

private:
    void Draw(const Engine::World& world);

    Engine::Renderer& renderer_;
    Engine::UiRenderer ui_;
};

}  // namespace App
