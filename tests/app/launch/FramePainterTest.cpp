// A window shows the last painted frame until something on it changes, so an idle screen is not
// drawn again; every change that can alter a pixel must still reach the screen.
#include "app/launch/FramePainter.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/support/UiStage.h"

namespace App {
namespace {

using EngineTest::UiStage;

// Members are built in the order written: the renderer before the painter that uses it, and the
// canvas before the two pictures placed on it.
struct Window : UiStage {
    Engine::HeadlessRenderer renderer;
    FramePainter painter{renderer, nullptr};
    Engine::Node* canvas = RootCanvas("Canvas")->GetNode();
    Engine::UiImage* panel = Picture(canvas, "Panel", {10, 10, 100, 50});
    Engine::RawImage* code =
        Panel(canvas, "Code", {200, 10, 40, 40})->AddComponent<Engine::RawImage>();

    // Gives the code picture its first pixels, black and 4 x 4, so that a later step can swap in
    // white ones of the same size.
    Window() { code->SetPixels(Engine::Image(4, 4, Engine::Color32::Black())); }
};

TEST(FramePainter, PaintsAgainOnlyWhenTheFrameWouldLookDifferent) {
    Window w;
    EXPECT_TRUE(w.painter.PaintIfChanged(w.world)) << "the first frame";
    EXPECT_FALSE(w.painter.PaintIfChanged(w.world)) << "nothing changed";

    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    // The order matters: the panel is hidden only after it has been moved and coloured, since
    // changes to a hidden panel would alter no pixel. The last two steps change nothing in the
    // scene, yet the next call must still paint.
    const Step steps[] = {
        {"a moved panel",
         [&w] {
             w.panel->GetRectTransform()->SetAnchoredPosition({20, -10});
         }},
        {"a new colour",
         [&w] {
             w.panel->SetColor({1, 0, 0, 1});
         }},
        {"new pixels in the same texture",
         [&w] { w.code->SetPixels(Engine::Image(4, 4, Engine::Color32::White())); }},
        {"a hidden panel", [&w] { w.panel->GetNode()->SetActive(false); }},
        {"the window's pixels lost", [&w] { w.painter.Invalidate(); }},
        {"a frame painted in full in between", [&w] { w.painter.Paint(w.world); }},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_TRUE(w.painter.PaintIfChanged(w.world)) << step.change;
        // The second call must find nothing to do. It also leaves the painter settled, so the next
        // step's paint can come only from that step.
        EXPECT_FALSE(w.painter.PaintIfChanged(w.world)) << "after " << step.change;
    }
}

TEST(FramePainter, AnOverlayIsPaintedEveryFrame) {
    Window w;
    int overlays = 0;
    // The overlay is a plain callback, so the painter cannot compare what it would draw with the
    // last frame.
    w.painter.SetOverlay([&overlays](Engine::Renderer&) { ++overlays; });
    EXPECT_TRUE(w.painter.PaintIfChanged(w.world));
    EXPECT_TRUE(w.painter.PaintIfChanged(w.world)) << "what it draws is not known to the painter";
    EXPECT_EQ(overlays, 2);
    // Two calls end two frames, so the overlay was drawn once in each.
    EXPECT_EQ(w.renderer.FramesEnded(), 2u);
}

}  // namespace
}  // namespace App
