// Effects placed above the screen that holds them, once or following it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "ui_framework/effects/UIEffectOrder.h"

namespace {

// An effect two levels below a screen canvas of order 10, with a particle canvas of order 3
// beneath it. The panel in between has no canvas, so the search upwards must go past it.
struct EffectOrder : ::testing::Test {
    Engine::World world;
    Engine::LogRecorder log;
    Engine::Node* screen = Engine::Node::Create("Screen");
    Engine::Canvas* screenCanvas = screen->AddComponent<Engine::Canvas>();
    Engine::Node* effect = Engine::Node::Create("Eff_Coin", Engine::Node::Create("Panel", screen));
    Engine::Canvas* particles = nullptr;

    EffectOrder() {
        screenCanvas->SetSortingOrder(10);
        screenCanvas->SetSortingLayerName("UI");
        particles = Engine::Node::Create("Particles", effect)->AddComponent<Engine::Canvas>();
        // With its own sorting switched on, the particle canvas has an order separate from the
        // screen's.
        particles->SetOverrideSorting(true);
        particles->SetSortingOrder(3);
    }
    void Frame() { world.Step(1.0f / 60); }
};

// The new order is the original one plus that of the canvas above plus addSortingOrder, which is 1
// here: 3 + 10 + 1 = 14 and 2 + 10 + 1 = 13. The effect's own canvas must not count as the one
// above, or the particles would end at 3 + 2 + 1 = 6.
TEST_F(EffectOrder, RenderersAndOwnCanvasGoAboveTheCanvasAboveOnce) {
    auto* own = effect->AddComponent<Engine::Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(2);
    auto* order = effect->AddComponent<UI::UIEffectOrder>();
    Frame();
    EXPECT_EQ(particles->SortingOrder(), 14);
    EXPECT_EQ(particles->SortingLayerName(), "UI");
    EXPECT_EQ(own->SortingOrder(), 13);
    // Having placed the canvases once, the component switches itself off, so the later change to
    // 40 has no effect.
    EXPECT_FALSE(order->Enabled());

    screenCanvas->SetSortingOrder(40);
    Frame();
    EXPECT_EQ(particles->SortingOrder(), 14) << "placed once";
}

TEST_F(EffectOrder, NotOnceFollowsTheCanvasEveryFrameFromTheOriginalOrders) {
    auto* order = effect->AddComponent<UI::UIEffectOrder>();
    order->once = false;
    order->addSortingOrder = 5;
    Frame();
    EXPECT_EQ(particles->SortingOrder(), 18);
    screenCanvas->SetSortingOrder(40);
    Frame();
    // 3 + 40 + 5 = 48. Adding to the previous result of 18 would give 63, and the order would
    // climb with each frame.
    EXPECT_EQ(particles->SortingOrder(), 48)
        << "counted from the order it was made with, not the last one";
}

TEST_F(EffectOrder, NoCanvasAboveIsReported) {
    Engine::Node* loose = Engine::Node::Create("Loose");
    Engine::Node::Create("Child", loose)->AddComponent<Engine::Canvas>()->SetSortingOrder(3);
    loose->AddComponent<UI::UIEffectOrder>();
    Frame();
    EXPECT_TRUE(log.Contains("canvas not found in parent"));
    // With nothing to count from, the child keeps the order it had.
    EXPECT_EQ(loose->Find("Child")->GetComponent<Engine::Canvas>()->SortingOrder(), 3);
}

}  // namespace
