// The screen-covering frames with a hole: where the hole lands for a screen rectangle or a node,
// what they do without a screen, and that pointers pass through them.
#include <gtest/gtest.h>

#include "engine/application/Screen.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasSpace.h"
#include "tests/ui_framework/support/MeshStage.h"
#include "ui_framework/mesh/DarkHole.h"
#include "ui_framework/mesh/QuadMask.h"

namespace {

using Engine::Rect;

// The default screen is 720 x 1280 window pixels over the 540 x 960 canvas: 4/3 pixels a unit.
struct Masks : UITest::MeshStage {
    Masks() { Engine::Screen::Reset(); }
    ~Masks() { Engine::Screen::Reset(); }
    Engine::Node* Mask(const char* name) { return Centred(name, {100, 100}, {10, 10}); }
    void Frame() { world.Step(1.0f / 60); }
};

void ExpectPoint(Engine::Vector2 got, Engine::Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
}

void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.width, want.width, 1e-3);
    EXPECT_NEAR(got.height, want.height, 1e-3);
}

TEST(QuadMask, FramesTheScreenAndCutsTheHoleAtAScreenRectangle) {
    Masks s;
    auto* mask = s.Mask("Mask")->AddComponent<UI::QuadMask>();
    s.Frame();
    // Centred on the canvas it sits under.
    EXPECT_EQ(mask->GetNode()->LocalPosition().x, 0);
    EXPECT_EQ(mask->CornerScreen(), (Engine::Vector2{540, 960}));
    EXPECT_NEAR(mask->ScreenRate(), 4.0f / 3, 1e-5);
    EXPECT_EQ(mask->Verts()[0], (Engine::Vector2{-270, -480}));
    EXPECT_EQ(mask->Verts()[6], (Engine::Vector2{270, 480}));  // no hole yet

    mask->Set({300, 600, 120, 80});
    ExpectRect(mask->Hole(), {-45, -30, 90, 60});
    ExpectPoint(mask->Verts()[5], {-45, 30});
    EXPECT_EQ(s.Draw().TriangleCount(), 2u + 8u);
    // It only darkens: the spot and the rest stay in reach.
    EXPECT_EQ(s.HitAt({270, 480}), s.below);
    EXPECT_EQ(s.HitAt({10, 10}), s.below);
}

TEST(QuadMask, TheHoleCentresOnANode) {
    Masks s;
    auto* mask = s.Mask("Mask")->AddComponent<UI::QuadMask>();
    Engine::Node* target = s.Centred("Button", {100, 200}, {40, 40});
    s.Frame();
    mask->SetByWorld(*target, {60, 60});
    const Rect hole = mask->Hole();
    // (100, 200) on the canvas is (-170, 280) from its centre, y up.
    EXPECT_NEAR(hole.x + hole.width / 2, -170, 1e-3);
    EXPECT_NEAR(hole.y + hole.height / 2, 280, 1e-3);
    EXPECT_NEAR(hole.width, 45, 1e-3);
}

TEST(ScreenMasks, WithoutAScreenTheySayWhyAndDrawNothing) {
    Masks s;
    Engine::LogRecorder log;
    Engine::Node* loose = Engine::Node::Create("Loose");
    loose->AddComponent<Engine::RectTransform>();
    auto* mask = loose->AddComponent<UI::QuadMask>();
    auto* hole = s.Mask("Hole")->AddComponent<UI::DarkHole>();
    s.Frame();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "camera not found"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "camera is null ,darkhole will be disable!"));
    hole->Set({0, 0, 10, 10});
    mask->Set({0, 0, 10, 10});
    EXPECT_EQ(s.Draw().TriangleCount(), 2u);  // the picture below alone
}

TEST(DarkHole, ItCancelsItsParentsScaleAndDarkensAroundTheHole) {
    Masks s;
    Engine::Node* zoomed = s.Centred("Zoomed", {270, 480}, {10, 10});
    zoomed->SetLocalScale({2, 2, 1});
    Engine::Node* node = EngineTest::UiStage::Panel(zoomed, "Hole", {0, 0, 10, 10});
    auto* hole = node->AddComponent<UI::DarkHole>();
    hole->cam = Engine::FindRootCanvas(*node);
    hole->Alpha = 0.6f;
    EXPECT_EQ(UI::DarkHole::Instance(), hole);
    s.Frame();
    EXPECT_EQ(node->LocalScale().x, 0.5f);
    // Right-top, left-top, right-bottom, left-bottom of the whole screen, unscaled.
    EXPECT_EQ(hole->Verts()[0], (Engine::Vector2{270, 480}));
    EXPECT_EQ(hole->Verts()[3], (Engine::Vector2{-270, -480}));

    hole->Set({300, 600, 120, 80});
    ExpectRect(hole->Hole(), {-45, -30, 90, 60});
    ExpectPoint(hole->Verts()[4], {45, 30});
    ExpectPoint(hole->Verts()[10], {-45, -30});
    const Engine::DrawList& list = s.Draw();
    EXPECT_EQ(list.TriangleCount(), 2u + 8u);
    EXPECT_EQ(list.Vertices().back().color, (Engine::Color32{0, 0, 0, 153}));

    Engine::Destroy(node);
    s.Frame();
    EXPECT_EQ(UI::DarkHole::Instance(), nullptr);
}

}  // namespace
