// The design resolution laid onto screens of several shapes in both fit modes.
#include "debug/console/DesignFit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Debug::ScreenFixMode;

// One screen and what fitting an 800 by 600 design to it should give; origin and visible are in
// design units, scale is screen pixels per unit.
struct FitCase {
    ScreenFixMode mode;
    float width, height;
    float scale;
    Engine::Point origin, visible;
};

// GoogleTest finds this function by its name and uses it to print a case's parameter.
void PrintTo(const FitCase& c, std::ostream* out) {
    *out << (c.mode == ScreenFixMode::FixedHeight ? "fixed height " : "fixed width ") << c.width
         << "x" << c.height;
}

class DesignFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(DesignFitCases, FillsTheFixedDimensionAndCentresTheDesign) {
    const FitCase& c = GetParam();
    const Debug::DesignFit fit = Debug::FitDesign(c.mode, {800, 600}, c.width, c.height);
    EXPECT_NEAR(fit.scale, c.scale, 1e-3);
    EXPECT_NEAR(fit.OriginPos.x, c.origin.x, 0.05);
    EXPECT_NEAR(fit.OriginPos.y, c.origin.y, 0.05);
    EXPECT_NEAR(fit.VisibleSize.x, c.visible.x, 0.05);
    EXPECT_NEAR(fit.VisibleSize.y, c.visible.y, 0.05);
    // The centre of the visible area is the design's centre, and the screen's corners are the
    // visible area's.
    EXPECT_NEAR(fit.CenterPos.x, 400, 0.05);
    EXPECT_NEAR(fit.CenterPos.y, 300, 0.05);
    const Engine::Point corner = fit.ToScreen(fit.OriginPos + fit.VisibleSize);
    EXPECT_NEAR(corner.x, c.width, 0.05);
    EXPECT_NEAR(corner.y, c.height, 0.05);
    // The two mappings must undo each other, here for an arbitrary design point.
    const Engine::Point back = fit.ToDesign(fit.ToScreen({123, 45}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 45, 1e-3);
}

// For 1600 by 900 with fixed height the scale is 900 / 600 = 1.5, the visible width 1600 / 1.5 =
// 1066.67 and the origin (800 - 1066.67) / 2 = -133.33. On 540 by 960 only 337.5 units fit across,
// so the origin turns positive.
INSTANTIATE_TEST_SUITE_P(
    Screens, DesignFitCases,
    ::testing::Values(
        FitCase{ScreenFixMode::FixedHeight, 1600, 900, 1.5f, {-133.33f, 0}, {1066.67f, 600}},
        FitCase{ScreenFixMode::FixedWidth, 800, 1200, 1, {0, -300}, {800, 1200}},
        FitCase{ScreenFixMode::FixedHeight, 540, 960, 1.6f, {231.25f, 0}, {337.5f, 600}},
        FitCase{ScreenFixMode::FixedWidth, 1080, 2400, 1.35f, {0, -588.89f}, {800, 1777.78f}}));

}  // namespace
