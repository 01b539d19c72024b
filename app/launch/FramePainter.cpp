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

bool FramePainter::PaintIfChanged(const Engine::World& world) {
    const Engine::DrawList& list = ui_.Build(world);
    // The overlay draws straight into the renderer, so what it shows is not known here.
    const bool same = !overlay_ && shown_ && shown_->textureRefreshes == ui_.TextureRefreshes() &&
                      shown_->list == list;
    if (same) return false;
    Show(list);
    renderer_.EndFrame();
    shown_ = Shown{list, ui_.TextureRefreshes()};
    return true;
}

void FramePainter::SaveScreenshot(const Engine::World& world, const std::filesystem::path& png) {
    Draw(world);
    Engine::Image picture = renderer_.ReadPixels();
    renderer_.EndFrame();
    Engine::SavePng(picture, png);
}

void FramePainter::Draw(const Engine::World& world) {
    Show(ui_.Build(world));
    // Whatever PaintIfChanged painted last is no longer on screen.
    shown_.reset();
}

void FramePainter::Show(const Engine::DrawList& list) {
    renderer_.BeginFrame(BACKGROUND);
    renderer_.Submit(list);
    if (overlay_) overlay_(renderer_);
}

}  // namespace App
