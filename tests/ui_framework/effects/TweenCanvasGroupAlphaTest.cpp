// Fading a group of controls with the component tweener, and replaying a placed one.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "ui_framework/effects/TweenCanvasGroupAlpha.h"

namespace {

// Shared by the tests below. Each frame is a sixtieth of a second, so 30 frames cover half a
// second.
struct Fade : ::testing::Test {
    Engine::World world;
    Engine::Node* panel = Engine::Node::Create("Panel");

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60);
    }
};

TEST_F(Fade, BeginRunsFromTheCurrentOpacityAndStopsAtTheEnd) {
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.2f);
    // The arguments are the node, the duration in seconds and the final opacity. The starting
    // opacity isn't passed: it is read from the group, hence 0.2 in from.
    UI::TweenCanvasGroupAlpha* tweener = UI::TweenCanvasGroupAlpha::Begin(panel, 0.5f, 1);
    EXPECT_FLOAT_EQ(tweener->from, 0.2f);
    // About 0.67 s, past the end of the half-second fade.
    Frames(40);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);
    EXPECT_FALSE(tweener->Enabled()) << "a finished tweener disables itself";
    EXPECT_EQ(panel->GetComponents<UI::TweenCanvasGroupAlpha>().size(), 1u);
}

TEST_F(Fade, BeginWithoutDurationSetsTheOpacityAtOnceAndStaysDisabled) {
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    UI::TweenCanvasGroupAlpha* tweener = UI::TweenCanvasGroupAlpha::Begin(panel, 0, 0.4f);
    // Checked before any frame runs, so the value must have been written inside Begin itself.
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.4f);
    EXPECT_FALSE(tweener->Enabled());
    Frames(5);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.4f);
}

// A group on a child is used as it is, and the panel gets none of its own. With no group on the
// node or below it, one is added to the node.
TEST_F(Fade, UsesTheGroupBelowBeforeAddingOne) {
    auto* childGroup = Engine::Node::Create("Content", panel)->AddComponent<Engine::CanvasGroup>();
    UI::TweenCanvasGroupAlpha::Begin(panel, 0, 0.3f);
    EXPECT_FLOAT_EQ(childGroup->GetAlpha(), 0.3f);
    EXPECT_EQ(panel->GetComponent<Engine::CanvasGroup>(), nullptr);

    Engine::Node* bare = Engine::Node::Create("Bare");
    UI::TweenCanvasGroupAlpha::Begin(bare, 0, 0.6f);
    ASSERT_NE(bare->GetComponent<Engine::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(bare->GetComponent<Engine::CanvasGroup>()->GetAlpha(), 0.6f);
}

TEST_F(Fade, RunsWhileGameTimeIsStopped) {
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    // Game time stands still from here, so the fade can finish only by counting unscaled time.
    world.Time().SetTimeScale(0);
    UI::TweenCanvasGroupAlpha::Begin(panel, 0.25f, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0);
}

TEST_F(Fade, ResetAndPlayForwardReplaysAFinishedTweener) {
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    auto* tweener = panel->AddComponent<UI::TweenCanvasGroupAlpha>();
    tweener->from = 0;
    tweener->to = 1;
    tweener->duration = 0.25f;
    // Nothing has called Begin or PlayForward: a tweener placed on a node plays by itself once
    // frames run.
    Frames(30);
    ASSERT_FALSE(tweener->Enabled());

    tweener->ResetToBeginning();
    // The reset writes the starting opacity at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0);
    // Finishing disabled the tweener, so playing it again has to enable it.
    tweener->PlayForward();
    EXPECT_TRUE(tweener->Enabled());
    Frames(30);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);
}

}  // namespace
