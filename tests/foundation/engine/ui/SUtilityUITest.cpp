// Dialog entrance animations and the pointer-over-interface test.
#include "foundation/engine/ui/SUtilityUI.h"

#include <gtest/gtest.h>

#include "engine/application/Screen.h"
#include "engine/events/EventSystem.h"
#include "tests/engine/ui/support/UiStage.h"

namespace SUtility {
namespace {

using Engine::Vector3;

// Plays the dialog animations in frames of 0.01 s and checks the panel's pose and the callback
// count at chosen moments. Starting an animation sets its first pose at once; stepping the stage's
// world then carries it forward, and the callback raises the shared counter when it finishes. The
// last test asks whether a point lies over a graphic.
class SUtilityUITest : public testing::Test {
protected:
    // Frames of unscaled time while the game is paused: the animations must not care.
    void Play(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.15 s gives 15 steps even if
        // the product falls just short of 15.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) stage.world.Step(0.01f);
    }

    EngineTest::UiStage stage;
    // Members initialise in declaration order, so the stage and its world exist before this node
    // is made.
    Engine::Node* panel = Engine::Node::Create("Panel");
    int calls = 0;
};

TEST_F(SUtilityUITest, DropInFallsFromAScreenHeightOvershootsAndSettles) {
    stage.world.Time().SetTimeScale(0);
    panel->SetLocalPosition({40, 50, 0});
    UI_DialogAnimation_1(*panel, [this] { ++calls; });
    EXPECT_EQ(panel->LocalPosition(), Vector3(0, static_cast<float>(Engine::Screen::Height()), 0));

    Play(0.15f);
    EXPECT_GT(panel->LocalPosition().y, -100);
    EXPECT_LT(panel->LocalPosition().y, static_cast<float>(Engine::Screen::Height()));
    Play(0.15f);
    // The fall ends 100 below the resting place at 0.3 s, and the climb back to 0 takes about
    // another 0.1 s.
    EXPECT_NEAR(panel->LocalPosition().y, -100, 1e-3);
    EXPECT_EQ(calls, 0);
    Play(0.01f);
    EXPECT_GT(panel->LocalPosition().y, -99) << "the climb starts in the frame the fall ends";
    Play(0.08f);
    EXPECT_LT(panel->LocalPosition().y, 0);
    EXPECT_EQ(calls, 0);
    Play(0.02f);  // past 0.4 s, whatever the frames' rounding
    EXPECT_EQ(panel->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(calls, 1);
    Play(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SUtilityUITest, PopInGrowsFromNothingPastFullSizeAndBack) {
    stage.world.Time().SetTimeScale(0);
    UI_DialogAnimation_Scale(*panel, [this] { ++calls; });
    EXPECT_EQ(panel->LocalScale(), Vector3(0, 0, 0));

    Play(0.2f);
    // Scale peaks at 1.2 after 0.2 s, then shrinks to one by about 0.3 s.
    EXPECT_NEAR(panel->LocalScale().x, 1.2f, 1e-4);
    Play(0.05f);
    EXPECT_GT(panel->LocalScale().x, 1.0f);
    EXPECT_LT(panel->LocalScale().x, 1.2f);
    Play(0.04f);
    EXPECT_EQ(calls, 0);
    Play(0.02f);
    EXPECT_EQ(panel->LocalScale(), Vector3::One());
    EXPECT_EQ(calls, 1);
}

TEST_F(SUtilityUITest, WithoutACallbackAndWhenThePanelGoesTheAnimationsEndQuietly) {
    UI_DialogAnimation_Scale(*panel);
    Play(0.32f);
    EXPECT_EQ(panel->LocalScale(), Vector3::One());

    Engine::Node* closing = Engine::Node::Create("Closing");
    UI_DialogAnimation_1(*closing, [this] { ++calls; });
    Play(0.1f);
    // The panel goes partway through the fall, and its callback must then never run.
    Engine::Destroy(closing);
    Play(0.5f);
    EXPECT_EQ(calls, 0);
}

TEST_F(SUtilityUITest, APointerIsOverTheInterfaceWhereAGraphicWouldCatchIt) {
    Engine::Canvas* canvas = EngineTest::UiStage::RootCanvas("Canvas");
    EngineTest::UiStage::Picture(canvas->GetNode(), "Button", {100, 100, 200, 80});
    EXPECT_FALSE(UI_IsPointerOverUI({150, 140})) << "no event system, no interface input";

    Engine::EventSystem events;
    // Constructing the event system is enough to change the answer for the same point; no frame is
    // stepped.
    EXPECT_TRUE(UI_IsPointerOverUI({150, 140}));
    EXPECT_FALSE(UI_IsPointerOverUI({50, 140}));
    EXPECT_FALSE(UI_IsPointerOverUI({150, 400}));
}

}  // namespace
}  // namespace SUtility
