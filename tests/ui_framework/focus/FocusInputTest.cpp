// The key listener's map and confirm debounce, and the press-and-hold item's repeats, on a
// stepped clock of 1/60 s frames.
#include <map>

#include "tests/ui_framework/focus/FocusFixture.h"
#include "ui_framework/focus/FocusInputListener.h"
#include "ui_framework/focus/FocusItemPress.h"

namespace FocusTest {
namespace {

using Engine::Key;
using KPlugin::Focus::FocusInputListener;

// Feeds raw key events and checks what comes out at two stages: the listener's callbacks, tallied
// by name, and the button presses a held confirm makes on the focused item, collected in clicks.
// The listener tests hook the callbacks without switching navigation on; the press tests switch it
// on first, so that their item registers and takes the focus. Time passes only through stepped
// frames, so the frame counts between releases decide whether a confirm gets through.
class FocusInputTest : public FocusFixture {
protected:
    FocusInputTest() {
        const auto count = [this](const char* name) { return [this, name] { ++fired[name]; }; };
        FocusInputListener& l = *Manager().GetComponent<FocusInputListener>();
        l.OnLeft.push_back(count("left"));
        l.OnRight.push_back(count("right"));
        l.OnUp.push_back(count("up"));
        l.OnDown.push_back(count("down"));
        l.OnPointerDown.push_back(count("confirm down"));
        l.OnPointerUp.push_back(count("confirm up"));
        l.OnBackDown.push_back(count("back down"));
        l.OnBackUp.push_back(count("back up"));
        l.OnMenu.push_back(count("menu"));
        l.OnHome.push_back(count("home"));
    }

    std::map<std::string, int> fired;
};

TEST_F(FocusInputTest, EachKeyFiresItsEventOnPressOrRelease) {
    struct Case {
        Key key;
        const char* onPress;
        const char* onRelease;
    };
    const Case CASES[] = {
        {Key::Left, nullptr, "left"},
        {Key::Right, nullptr, "right"},
        {Key::Up, nullptr, "up"},
        {Key::Down, nullptr, "down"},
        {Key::Confirm, "confirm down", "confirm up"},
        {Key::JoystickButton0, "confirm down", "confirm up"},
        {Key::Back, "back down", "back up"},
        {Key::Pause, "back down", "back up"},
        {Key::JoystickButton1, "back down", "back up"},
        {Key::JoystickButton11, "back down", "back up"},
        {Key::Menu, nullptr, "menu"},
        {Key::RightControl, nullptr, "menu"},
        {Key::Home, nullptr, "home"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.onRelease);
        // Confirm and JoystickButton0 share one debounce. These 20 frames put their releases 22
        // frames, about 0.37 s, apart, so the second is not swallowed.
        Frames(20);
        // Emptied rather than zeroed, because the comparison below is of whole maps and a leftover
        // entry would fail it.
        fired.clear();
        Press(c.key);
        Frames();
        const std::map<std::string, int> pressed =
            c.onPress ? std::map<std::string, int>{{c.onPress, 1}} : std::map<std::string, int>{};
        // Comparing the whole map also proves that no other event fired on the press.
        EXPECT_EQ(fired, pressed);
        Release(c.key);
        Frames();
        EXPECT_EQ(fired[c.onRelease], 1);
    }
}

TEST_F(FocusInputTest, ConfirmReleasesCloserThanTheDelayCountOnce) {
    Frames(20);
    Click(Key::Confirm);
    Frames(10);  // the second release comes 0.2 s after the first
    Click(Key::Confirm);
    // The debounce holds back releases only: both presses are reported.
    EXPECT_EQ(fired["confirm down"], 2);
    EXPECT_EQ(fired["confirm up"], 1);
    Frames(20);
    Click(Key::Confirm);
    EXPECT_EQ(fired["confirm up"], 2);
}

// Both keys map to the menu event, and releases that fall in the same frame give one event, not
// one per key.
TEST_F(FocusInputTest, MenuAndRightControlTogetherAreOneMenu) {
    Press(Key::Menu);
    Press(Key::RightControl);
    Frames();
    Release(Key::Menu);
    Release(Key::RightControl);
    Frames();
    EXPECT_EQ(fired["menu"], 1);
}

class FocusPressTest : public FocusFixture {
protected:
    FocusPressTest() {
        // Must come before the control is made: an item registering while navigation is off is
        // ignored and would never get the focus.
        SwitchOn();
        Engine::Node* screen = Screen("Shop");
        press = Control<KPlugin::Focus::FocusItemPress>(screen, "More", 0, 0);
        Settle();
        Frames(20);
    }

    KPlugin::Focus::FocusItemPress* press = nullptr;
};

TEST_F(FocusPressTest, HoldingConfirmRepeatsAndReleasingAddsNoPress) {
    ASSERT_EQ(Focused(), "More");
    Press(Key::Confirm);
    Frames(17);  // 0.283 s: not yet
    EXPECT_TRUE(clicks.empty());
    Frames(3);  // past 0.3 s: the first repeat
    EXPECT_EQ(clicks.size(), 1u);
    // At 15 a second a repeat comes every 4 frames: about 0.3, 0.37, 0.43 and 0.5 s. Frame 32 is
    // 0.533 s, short of the fifth at 0.567 s.
    Frames(12);  // past 0.5 s: three more at 15 a second
    EXPECT_EQ(clicks.size(), 4u);
    Release(Key::Confirm);
    Frames(30);
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(FocusPressTest, AShortPressPressesOnceOnRelease) {
    Click(Key::Confirm);
    EXPECT_EQ(clicks.size(), 1u);
    Frames(60);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(FocusPressTest, AReleaseSwallowedByTheDebounceStillEndsTheRepeats) {
    Click(Key::Confirm);
    ASSERT_EQ(clicks.size(), 1u);
    // Pressed again at once and released inside the debounce: no press for the release, and
    // the repeats it started stop with it.
    Press(Key::Confirm);
    Frames(5);
    Release(Key::Confirm);
    // The release came 6 frames (0.1 s) after the last one. A full second is well past the 0.3 s
    // before a first repeat, so a hold still running would show up here.
    Frames(60);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(press->isDown);
}

TEST_F(FocusPressTest, LosingTheFocusStopsTheRepeats) {
    Control(press->GetNode()->Parent(), "Buy", 100, 0);
    Settle();
    Press(Key::Confirm);
    Frames(25);
    ASSERT_GE(clicks.size(), 1u);
    // Confirm is still held here; the move happens on the release of Right.
    Click(Key::Right);
    ASSERT_EQ(Focused(), "Buy");
    // Read after the move, since repeats may still arrive while Right is going down and up. Half a
    // second more would add about seven if they went on.
    const std::size_t pressed = clicks.size();
    Frames(30);
    EXPECT_EQ(clicks.size(), pressed);
}

}  // namespace
}  // namespace FocusTest
