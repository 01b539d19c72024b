#include "app/launch/FramePainter.h"

#include "engine/sdl/PngFile.h"

namespace App {
namespace {

// Behind everything, and in the bars around a letterboxed canvas: the style's dusk.
constexpr Engine::Color32 BACKGROUND{0x1E, 0x18, 0x38, 0xFF};

}  // namespace

FramePainter::FramePainter(Engine::Renderer& renderer, Engine::TextRenderer* text)
    : renderer_(renderer), ui_(renderer, text) {
    // The grey look of disabled controls draws from a grey copy of each page, made from its pixels.
    ui_.SetPageReader(
        [](const Engine::Texture2D& page) { return Engine::LoadPngStripes(page.stripes); });
}

void FramePainter::Paint(const Engine::World& world) {
    Draw(world);
    renderer_.EndFrame();
}

void FramePainter::SaveScreenshot(const Engine::World& world, const std::filesystem::path& png) {
    Draw(world);
    Engine::Image picture = renderer_.ReadPixels();
    renderer_.EndFrame();
    Engine::SavePng(picture, png);
}

void FramePainter::Draw(const Engine::World& world) {
    renderer_.BeginFrame(BACKGROUND);
    renderer_.Submit(ui_.Build(world));
    if (overlay_) overlay_(renderer_);
}

}  // namespace App
