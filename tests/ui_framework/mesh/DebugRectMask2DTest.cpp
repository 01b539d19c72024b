// The inspector aid keeps the mask's canvas area as the mask's node moves.
#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/support/UiStage.h"
#include "ui_framework/mesh/DebugRectMask2D.h"

namespace {

// Puts the aid on the mask's own node and reads its rectangle, then moves the node and steps one
// frame before reading again.
TEST(DebugRectMask2D, ItFollowsTheMaskOnItsNode) {
    EngineTest::UiStage stage;
    Engine::Node* canvas = EngineTest::UiStage::RootCanvas("Canvas")->GetNode();
    Engine::Node* viewport = EngineTest::UiStage::Panel(canvas, "Viewport", {10, 20, 100, 50});
    viewport->AddComponent<Engine::RectMask2D>();
    auto* aid = viewport->AddComponent<UI::DebugRectMask2D>();
    EXPECT_EQ(aid->MaskRect(), (Engine::FloatRect{10, 20, 100, 50}));

    // Anchored y runs up and the rectangle's y down, so -40 reads back as 40.
    viewport->GetRectTransform()->SetAnchoredPosition({30, -40});
    stage.world.Step(1.0f / 60);
    EXPECT_EQ(aid->MaskRect(), (Engine::FloatRect{30, 40, 100, 50}));
}

}  // namespace
