// The shaped images and a screen mask drawn by the SDL backend: the pixels show a ring with its
// hole, a disc, a skewed quad, and the darkness all around the hole the mask leaves. The frame goes
// to the build's artifacts folder for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "BuildPaths.h"
#include "engine/application/Screen.h"
#include "engine/core/World.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/support/UiStage.h"
#include "ui_framework/mesh/CircleImage.h"
#include "ui_framework/mesh/ClipImageByMoveVert.h"
#include "ui_framework/mesh/DarkHole.h"

namespace {

using Engine::Color32;
using EngineTest::UiStage;

bool Near(Color32 got, Color32 want, int tolerance = 4) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

Engine::Node* Centred(Engine::Node* parent, const char* name, Engine::Point centre, float size) {
    Engine::Node* node = UiStage::Panel(parent, name, {0, 0, size, size});
    node->GetRectTransform()->SetPivot({0.5f, 0.5f});
    node->GetRectTransform()->SetAnchoredPosition({centre.x, -centre.y});
    return node;
}

TEST(MeshPixels, ShapesAndTheDarkHoleLandWhereThePartsSay) {
    UiStage stage;
    // Screen pixels the same as canvas pixels, so the hole's screen rectangle reads plainly.
    Engine::Screen::SetSize(200, 200);
    Engine::OffscreenRenderer renderer({200, 200});
    Engine::UiRenderer ui(renderer, nullptr);
    Engine::Node* canvas = UiStage::RootCanvas("Canvas")->GetNode();
    UiStage::Picture(canvas, "Paper", {0, 0, 200, 200});

    Engine::Image white(8, 8, {255, 255, 255, 255});
    auto* ring = Centred(canvas, "Ring", {50, 50}, 80)->AddComponent<UI::CircleImage>();
    ring->SetSprite(UiStage::WholeSprite("white", renderer.CreateTexture(white), {8, 8}));
    ring->SetColor({1, 0, 0, 1});
    ring->fill = false;
    ring->thickness = 10;
    ring->segements = 48;
    auto* disc = Centred(canvas, "Disc", {150, 50}, 60)->AddComponent<UI::CircleImage>();
    disc->SetColor({0, 1, 0, 1});
    auto* skewed = UiStage::Picture(canvas, "Skewed", {20, 120, 60, 40});
    skewed->SetColor({0, 0, 1, 1});
    skewed->GetNode()->AddComponent<UI::ClipImageByMoveVert>()->LT = {30, 0};

    Engine::Node* darkness = Centred(canvas, "Darkness", {100, 100}, 10);
    auto* hole = darkness->AddComponent<UI::DarkHole>();
    hole->cam = Engine::FindRootCanvas(*darkness);
    stage.world.Step(1.0f / 60);
    hole->SetByWorld(*disc->GetNode(), {70, 70});

    renderer.BeginFrame({0, 0, 0, 255});
    renderer.Submit(ui.Build(stage.world));
    const Engine::Image frame = renderer.ReadPixels();
    const std::filesystem::path artifacts =
        std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(artifacts);
    renderer.SaveScreenshot(artifacts / "mesh-shapes.png");
    renderer.EndFrame();
    Engine::Screen::Reset();

    // In the hole: the disc as it is, and the paper around it.
    EXPECT_TRUE(Near(frame.At(150, 50), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(frame.At(150, 50 - 32), {255, 255, 255, 255}));
    // Everywhere else darkened by half.
    EXPECT_TRUE(Near(frame.At(50 + 35, 50), {128, 0, 0, 255}));  // the ring's band
    EXPECT_TRUE(Near(frame.At(50, 50), {128, 128, 128, 255}));   // its hole shows the paper
    EXPECT_TRUE(Near(frame.At(50 + 29, 50 + 29), {128, 128, 128, 255}));  // outside its rim
    EXPECT_TRUE(Near(frame.At(100, 190), {128, 128, 128, 255}));
    // The skewed quad's left-top corner moved right; its left-bottom stayed.
    EXPECT_TRUE(Near(frame.At(24, 124), {128, 128, 128, 255}));
    EXPECT_TRUE(Near(frame.At(24, 156), {0, 0, 128, 255}));
    EXPECT_TRUE(Near(frame.At(70, 124), {0, 0, 128, 255}));
}

}  // namespace
