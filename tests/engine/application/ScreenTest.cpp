/*
 * Checks the safe area that Screen works out from its size and insets, and that refused values
 * leave its state alone. Screen is used through static calls, so the fixture resets it after each
 * test.
 */
#include "engine/application/Screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

class ScreenTest : public testing::Test {
protected:
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, SafeAreaIsTheScreenLessItsInsetsMeasuredFromTheBottomLeft) {
    struct Case {
        int width, height;
        SafeAreaInsets insets;
        ScreenRect expected;
    };
    // In the third case x is left 10, y is bottom 40, the width 1080-10-20 = 1050 and the height
    // 1920-80-40 = 1800. Insets that exceed the screen give a size of 0, not a negative one, and a
    // bottom of 150 is held to the height of 100.
    const Case cases[] = {
        {1080, 1920, {}, {0, 0, 1080, 1920}},
        {1080, 1920, {.top = 80}, {0, 0, 1080, 1840}},
        {1080, 1920, {.left = 10, .right = 20, .top = 80, .bottom = 40}, {10, 40, 1050, 1800}},
        {100, 100, {.left = 70, .right = 70}, {70, 0, 0, 100}},
        {100, 100, {.top = 300, .bottom = 150}, {0, 100, 100, 0}},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        Screen::SetSafeAreaInsets(c.insets);
        EXPECT_EQ(Screen::SafeArea(), c.expected) << c.width << "x" << c.height;
    }
}

TEST_F(ScreenTest, SafeAreaFollowsAResize) {
    Screen::SetSafeAreaInsets({.top = 80, .bottom = 40});
    Screen::SetSize(600, 1000);
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{0, 40, 600, 880}));
}

TEST_F(ScreenTest, RefusesImpossibleSizesAndInsets) {
    EXPECT_THROW(Screen::SetSize(0, 100), std::invalid_argument);
    EXPECT_THROW(Screen::SetSize(100, -1), std::invalid_argument);
    EXPECT_THROW(Screen::SetSafeAreaInsets({.bottom = -1}), std::invalid_argument);
    EXPECT_EQ(Screen::Width(), Screen::DEFAULT_WIDTH);
    EXPECT_EQ(Screen::Height(), Screen::DEFAULT_HEIGHT);
    EXPECT_EQ(Screen::Insets(), SafeAreaInsets{});
}

}  // namespace
}  // namespace Engine
