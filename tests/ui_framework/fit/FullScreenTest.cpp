// Panels stretched over the game area, or up to the safe area on the sides told to stop there.
#include <gtest/gtest.h>

#include "tests/ui_framework/support/ScreenFitFixture.h"
#include "ui_framework/fit/FullScreen.h"

namespace {

// The base fixture is built first, so its fit exists when the constructor below hangs the panel
// under it.
class FullScreenTest : public TestSupport::ScreenFitFixture {
protected:
    FullScreenTest() {
        // A panel under the canvas root, off centre and of the wrong size, with an uneven pivot.
        Engine::Node* node = Engine::Node::Create("Panel", fit->GetNode());
        panel = node->AddComponent<Engine::RectTransform>();
        panel->SetAnchors({0, 0}, {1, 0.5f});
        panel->SetPivot({0.2f, 0.7f});
        panel->SetSizeDelta({-100, 30});
        panel->SetAnchoredPosition({40, -75});
        // Hidden before FullScreen is added, so a test can change the flags and the screen can be
        // fitted before the panel first becomes active.
        node->SetActive(false);
        full = node->AddComponent<UI::FullScreen>();
    }

    // Bottom-left and top-right corners in world space.
    static std::pair<Engine::Vector3, Engine::Vector3> Corners(const Engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return {corners[0], corners[2]};
    }

    // A notched phone: 1080 x 2160 with 120 px off the top and 60 off the bottom.
    void OpenOnNotchedPhone() {
        FitTo(1080, 2160, {0, 0, 120, 60});
        // The panel is shown after a fit is known to have worked; otherwise the corners compared
        // later would mean nothing.
        ASSERT_TRUE(fit->fited);
        panel->GetNode()->SetActive(true);
    }

    Engine::RectTransform* panel = nullptr;
    UI::FullScreen* full = nullptr;
};

// Compares corners in world space, so the result doesn't depend on the anchors, pivot and offsets
// the panel started with.
TEST_F(FullScreenTest, WithEveryFlagThePanelCoversTheGameArea) {
    OpenOnNotchedPhone();
    const auto [low, high] = Corners(*panel);
    const auto [areaLow, areaHigh] = Corners(*fit->GameArea);
    EXPECT_NEAR(low.x, areaLow.x, 0.01);
    EXPECT_NEAR(low.y, areaLow.y, 0.01);
    EXPECT_NEAR(high.x, areaHigh.x, 0.01);
    EXPECT_NEAR(high.y, areaHigh.y, 0.01);
}

TEST_F(FullScreenTest, AClearedSideStopsAtTheSafeArea) {
    // Cleared while the panel is still hidden, so the first fit already uses it.
    full->ExtendToTop = false;
    OpenOnNotchedPhone();
    const auto [low, high] = Corners(*panel);
    const auto [areaLow, areaHigh] = Corners(*fit->GameArea);
    const auto [safeLow, safeHigh] = Corners(*fit->SafeArea);
    // Were the two areas equally high, the test would pass even if the flag were ignored.
    ASSERT_LT(safeHigh.y, areaHigh.y - 1) << "the notch must take something off the top";
    EXPECT_NEAR(high.y, safeHigh.y, 0.01);
    EXPECT_NEAR(low.y, areaLow.y, 0.01);
    EXPECT_NEAR(low.x, areaLow.x, 0.01);
    EXPECT_NEAR(high.x, areaHigh.x, 0.01);
}

// The size is upset while the panel is open and the screen stays the same, so the panel has to
// notice its own change. One step must be enough to restore it.
TEST_F(FullScreenTest, APanelResizedFromOutsideIsFittedAgain) {
    OpenOnNotchedPhone();
    const Engine::Vector2 fitted = panel->Size();
    panel->SetSizeDelta(panel->SizeDelta() + Engine::Vector2{200, -300});
    world->Step(1.0f / 60);
    EXPECT_NEAR(panel->Size().x, fitted.x, 0.01);
    EXPECT_NEAR(panel->Size().y, fitted.y, 0.01);
}

TEST_F(FullScreenTest, AnOpenPanelFollowsTheGameAreaWhenTheWindowTurnsLandscape) {
    OpenOnNotchedPhone();
    // The panel stays active throughout, so it must react to the new fit without being hidden and
    // shown again.
    FitTo(1920, 1080);
    const auto [low, high] = Corners(*panel);
    const auto [areaLow, areaHigh] = Corners(*fit->GameArea);
    EXPECT_NEAR(high.x - low.x, 1440, 0.01) << "the portrait game area with bars at the sides";
    EXPECT_NEAR(low.x, areaLow.x, 0.01);
    EXPECT_NEAR(high.y, areaHigh.y, 0.01);
}

TEST_F(FullScreenTest, WithoutAScreenFitThePanelIsLeftAlone) {
    // The fit is removed and a step passes before the panel is shown, so it opens with nothing to
    // follow.
    Engine::Destroy(fit);
    world->Step(1.0f / 60);
    panel->GetNode()->SetActive(true);
    // These are the values given in the constructor, not the result of a fit.
    EXPECT_EQ(panel->SizeDelta().x, -100);
    EXPECT_EQ(panel->AnchoredPosition().y, -75);
}

}  // namespace
