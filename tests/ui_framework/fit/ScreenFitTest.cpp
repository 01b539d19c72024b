// Fitting the 1080 x 1920 reference layout to screens of other shapes and to safe areas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "engine/application/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/ui_framework/support/ScreenFitFixture.h"
#include "ui_framework/fit/ScreenFit.h"

namespace {

using Engine::Vector2;
using TestSupport::ScreenFitFixture;

// A screen size in pixels and the fit expected for it. The game area and the bar thickness are in
// layout units, not pixels.
struct FitCase {
    const char* name;
    int width, height;
    Vector2 gameArea;
    const char* bars;  // "none", "top and bottom" or "sides"
    float bar;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

// The shared fixture is a plain one that TEST_F also uses, so the parameter comes in through the
// second base.
class ScreenShapes : public ScreenFitFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ScreenShapes, GameAreaAndBars) {
    const FitCase& shape = GetParam();
    FitTo(shape.width, shape.height);

    ASSERT_TRUE(fit->fited);
    EXPECT_NEAR(fit->GameArea->SizeDelta().x, shape.gameArea.x, 0.01f);
    EXPECT_NEAR(fit->GameArea->SizeDelta().y, shape.gameArea.y, 0.01f);
    // Made into strings because comparing the bare pointers would compare addresses, not text.
    const bool vertical = std::string(shape.bars) == "top and bottom";
    const bool sides = std::string(shape.bars) == "sides";
    EXPECT_EQ(fit->TopEdge->GetNode()->ActiveSelf(), vertical);
    EXPECT_EQ(fit->BottomEdge->GetNode()->ActiveSelf(), vertical);
    EXPECT_EQ(fit->LeftEdge->GetNode()->ActiveSelf(), sides);
    EXPECT_EQ(fit->RightEdge->GetNode()->ActiveSelf(), sides);
    if (vertical) {
        EXPECT_EQ(fit->TopEdge->SizeDelta().y, shape.bar);
    }
    if (sides) {
        EXPECT_EQ(fit->LeftEdge->SizeDelta().x, shape.bar);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fit, ScreenShapes,
    ::testing::Values(
        FitCase{"Reference", 1080, 1920, {1080, 1920}, "none", 0},
        // Single precision puts a screen of exactly the tallest shape into the bar branch.
        FitCase{"TallestShape", 1125, 2436, {1080, 2338.56f}, "top and bottom", 1},
        FitCase{"TallerThanTallest", 1080, 2520, {1080, 2338.56f}, "top and bottom", 91},
        FitCase{"WidestShape", 1536, 2048, {1440, 1920}, "none", 0},
        FitCase{"Landscape", 1920, 1080, {1440, 1920}, "sides", 987}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ScreenFitFixture, RefitsWhenTheScreenChangesAndOnlyThen) {
    FitTo(1080, 2520);
    FitTo(1920, 1080);
    // The first screen had bars at the top and bottom; the second fit must hide them as well as
    // show those at the sides.
    EXPECT_FALSE(fit->TopEdge->GetNode()->ActiveSelf());
    EXPECT_TRUE(fit->LeftEdge->GetNode()->ActiveSelf());
    // A step with the same screen must add nothing to the log, so the two fits account for the
    // four lines.
    world->Step(1.0f / 60);
    EXPECT_EQ(log.Lines().size(), 4u) << "one size line and one safe-area line per fit";
}

TEST_F(ScreenFitFixture, SafeAreaSmallerThanTheReferenceShrinksThePanelUniformly) {
    // A notch of 120 pixels at the top and 60 at the bottom of a 1080 x 1920 screen.
    FitTo(1080, 1920, {0, 0, 120, 60});
    // The insets leave 1920 - 120 - 60 = 1740 of the height, a scale of 0.90625. The width is
    // divided by that scale, giving about 1191.7, so that it still spans 1080 once shrunk. The
    // centre moves by (60 - 120) / 2 = -30, away from the larger inset.
    EXPECT_NEAR(fit->SafeArea->GetNode()->LocalScale().x, 1740.0f / 1920, 1e-5f);
    EXPECT_NEAR(fit->SafeArea->GetNode()->LocalScale().y, 1740.0f / 1920, 1e-5f);
    EXPECT_NEAR(fit->SafeArea->SizeDelta().x, 1080 / (1740.0f / 1920), 0.01f);
    EXPECT_NEAR(fit->SafeArea->SizeDelta().y, 1920, 0.01f);
    EXPECT_NEAR(fit->SafeArea->AnchoredPosition().y, -30, 0.01f);
}

TEST_F(ScreenFitFixture, WithoutBottomMarginTheSafeAreaReachesTheBottom) {
    // Set before the fit, as a later change on the same screen would not by itself cause a new
    // one.
    fit->BottomMargin = false;
    FitTo(1080, 1920, {0, 0, 0, 60});
    // The 60 pixels at the bottom are ignored, so the full height remains and no shrinking is
    // needed.
    EXPECT_EQ(fit->SafeArea->GetNode()->LocalScale().x, 1);
    EXPECT_NEAR(fit->SafeArea->SizeDelta().y, 1920, 0.01f);
}

TEST_F(ScreenFitFixture, SafeAreaOutsideTheGameAreaLeavesThePanelAlone) {
    // An unusual size that no fit would produce, so a panel that was touched shows at once.
    fit->SafeArea->SetSizeDelta({500, 500});
    // Insets that leave an empty safe area.
    FitTo(1080, 1920, {1080, 0, 0, 0});
    EXPECT_EQ(fit->SafeArea->SizeDelta().x, 500);
    EXPECT_EQ(fit->SafeArea->GetNode()->LocalScale().x, 1);
    // Scaling by an area of no width could divide by zero, and a NaN position would spread to
    // whatever is placed from it.
    EXPECT_FALSE(std::isnan(fit->SafeArea->AnchoredPosition().x));
}

TEST_F(ScreenFitFixture, NoFitWithoutReferencesOrWithInconsistentShapes) {
    // One missing edge is enough to refuse the whole fit.
    fit->TopEdge = nullptr;
    FitTo(1080, 2520);
    EXPECT_FALSE(fit->fited);

    // The edge is put back first, so the second refusal can come only from the shapes.
    fit->TopEdge = Panel("TopEdge", fit->GetNode());
    fit->Tall = {4, 3};
    // The screen is the same as before, so the error also shows that a refused fit is tried again
    // on a plain step.
    world->Step(1.0f / 60);
    EXPECT_FALSE(fit->fited);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ScreenFit: Tall rate < Wide rate!"));
}

}  // namespace
