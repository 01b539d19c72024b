#pragma once
// Draws the world's current state into a renderer: one frame of the loop, or a screenshot taken
// between frames (which draws the same state again, so it shows exactly what the player sees).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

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
    // Paints only when the frame would differ from the one this painted last (other triangles,
    // textures or clips, or new pixels in a texture), or after Invalidate: an idle screen costs
    // a walk of the canvases and no drawing. True when it painted.
    bool PaintIfChanged(const Engine::World& world);
    // What is on screen was lost (the window was uncovered, resized or shown again).
    void Invalidate() { shown_.reset(); }
    // Paints the world again and writes the picture as PNG; throws RenderError when it cannot.
    void SaveScreenshot(const Engine::World& world, const std::filesystem::path& png);

private:
    // What PaintIfChanged painted last.
    struct Shown {
        Engine::DrawList list;
        std::uint64_t textureRefreshes = 0;
    };

    void Draw(const Engine::World& world);
    void Show(const Engine::DrawList& list);

    Engine::Renderer& renderer_;
    Engine::UiRenderer ui_;
    std::function<void(Engine::Renderer&)> overlay_;
    std::optional<Shown> shown_;
};

}  // namespace App
