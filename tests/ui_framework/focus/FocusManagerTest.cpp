// The manager over whole screens: which screen is in front, the first focus when screens open
// and close, moves by the arrow keys, registration while navigation is off, switching it off and
// on, the back key's targets and a manager torn down before its items.
#include "tests/ui_framework/focus/FocusFixture.h"

namespace FocusTest {
namespace {

using Engine::Key;
using KPlugin::Focus::FocusCancelItem;
using KPlugin::Focus::FocusShieldCancelItem;

class FocusManagerTest : public FocusFixture {
protected:
    FocusManagerTest() { SwitchOn(); }
};

TEST_F(FocusManagerTest, TheHighestPriorityThenTheLaterScreenIsInFront) {
    struct Case {
        int first, second;
        const char* front;
    };
    for (const Case& c : {Case{1, 1, "Second"}, Case{2, 1, "First"}, Case{0, 3, "Second"}}) {
        SCOPED_TRACE(std::to_string(c.first) + " and " + std::to_string(c.second));
        Engine::Node* first = Screen("First", c.first);
        Control(first, "A", 0, 0);
        Settle();
        Engine::Node* second = Screen("Second", c.second);
        Control(second, "B", 0, 0);
        Settle();
        ASSERT_NE(Manager().LastFocusContainer(), nullptr);
        EXPECT_EQ(Manager().LastFocusContainer()->Root->GetNode()->Name(), c.front);
        EXPECT_EQ(Focused(), c.front == std::string("First") ? "A" : "B");
        Engine::Destroy(first);
        Engine::Destroy(second);
        Settle();
        EXPECT_EQ(Focused(), "none");
    }
}

TEST_F(FocusManagerTest, ScreensOfOneLayerNavigateAsOne) {
    Engine::Node* left = Screen("Left", 0, 5);
    Control(left, "L", -100, 0);
    Settle();
    Engine::Node* right = Screen("Right", 0, 5);
    Control(right, "R", 100, 0);
    Settle();
    // The front screen's layer takes in both, in container order.
    const auto candidates = Manager().LastFocusItems();
    ASSERT_TRUE(candidates);
    ASSERT_EQ(candidates->size(), 2u);
    EXPECT_EQ(Focused(), "L");
    Click(Key::Right);
    EXPECT_EQ(Focused(), "R");
    Click(Key::Left);
    EXPECT_EQ(Focused(), "L");
    // A screen standing alone keeps its moves to itself.
    Engine::Node* alone = Screen("Alone");
    Control(alone, "Solo", 300, 0);
    Control(alone, "Other", 300, 100);
    Settle();
    EXPECT_EQ(Focused(), "Solo");
    Click(Key::Left);
    EXPECT_EQ(Focused(), "Solo");
    Click(Key::Up);
    EXPECT_EQ(Focused(), "Other");
}

TEST_F(FocusManagerTest, TheFirstFocusFollowsScreensOpeningAndClosing) {
    Engine::Node* home = Screen("Home");
    FocusItem* play = Control(home, "Play", 0, -200);
    play->FirstFocus = true;
    FocusItem* shop = Control(home, "Shop", 0, 0);
    Settle();
    EXPECT_EQ(Focused(), "Play");
    // Leaving an item drops its preference; pressing one makes it the screen's first focus.
    Click(Key::Up);
    EXPECT_EQ(Focused(), "Shop");
    EXPECT_FALSE(play->FirstFocus);
    Confirm();
    EXPECT_TRUE(shop->FirstFocus);

    Engine::Node* dialog = Screen("Dialog");
    Control(dialog, "Close", 0, 0);
    FocusItem* ok = Control(dialog, "Ok", 0, -100);
    Settle();
    EXPECT_EQ(Focused(), "Close");
    Click(Key::Down);
    Confirm();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Shop", "Ok"}));
    EXPECT_TRUE(ok->FirstFocus);

    dialog->SetActive(false);
    Settle();
    EXPECT_EQ(Focused(), "Shop");
    dialog->SetActive(true);
    Settle();
    EXPECT_EQ(Focused(), "Ok");
}

TEST_F(FocusManagerTest, AForcedFirstFocusWinsEveryPassAndADisabledFocusIsReplaced) {
    Engine::Node* screen = Screen("Screen");
    Control(screen, "A", 0, 0);
    FocusItem* b = Control(screen, "B", 100, 0);
    Control(screen, "C", 200, 0);
    Settle();
    EXPECT_EQ(Focused(), "A");
    Click(Key::Right);
    Click(Key::Right);
    EXPECT_EQ(Focused(), "C");
    // Disabling the focused control unregisters it; a frame later the pass picks again.
    Manager().CurrentFocusItem->GetNode()->SetActive(false);
    Settle();
    EXPECT_EQ(Focused(), "A");
    b->ForceFirstFocus = true;
    Manager().OnUpdateList();
    Frames();
    EXPECT_EQ(Focused(), "B");
}

TEST_F(FocusManagerTest, AControlHiddenWhileRegisteringStillLetsTheFirstFocusBePicked) {
    Engine::Node* screen = Screen("Screen");
    FocusItem* a = Control(screen, "A", 0, 0);
    Control(screen, "B", 100, 0);
    Settle();
    EXPECT_EQ(Focused(), "A");
    // Gone before its registration frames were over: passes must not stay blocked after it.
    FocusItem* flash = Control(screen, "Flash", 200, 0);
    Frames();
    flash->GetNode()->SetActive(false);
    Frames();
    a->GetNode()->SetActive(false);
    Settle();
    EXPECT_EQ(Focused(), "B");
}

class FocusManagerOffTest : public FocusFixture {};

TEST_F(FocusManagerOffTest, RegisteringWhileOffDoesNothingAndKeysDoNothing) {
    Engine::Node* screen = Screen("Screen");
    FocusItem* item = Control(screen, "A", 0, 0);
    bool done = false;
    Manager().Register(screen->GetComponent<FocusRoot>(), item, [&done] { done = true; });
    Settle();
    Click(Key::Right);
    Confirm();
    EXPECT_FALSE(done);
    EXPECT_TRUE(Manager().Containers.empty());
    EXPECT_EQ(Focused(), "none");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusManagerTest, SwitchingOffAndOnHooksTheKeysOnce) {
    Engine::Node* screen = Screen("Screen");
    Control(screen, "A", 0, 0);
    Control(screen, "B", 100, 0);
    Control(screen, "C", 200, 0);
    Settle();
    Manager().SetEnable(false);
    Click(Key::Right);
    EXPECT_EQ(Focused(), "A");
    Manager().SetEnable(true);
    Manager().SetEnable(true);
    Click(Key::Right);
    EXPECT_EQ(Focused(), "B");
    Confirm();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

TEST_F(FocusManagerTest, TheBackKeyPressesTheLastCancelTargetUnlessShielded) {
    Engine::Node* level = Screen("Level");
    FocusItem* pause = Control(level, "Pause", 0, 0);
    pause->GetNode()->AddComponent<FocusCancelItem>();
    Settle();
    Click(Key::Back);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Pause"}));

    // A dialog with no way back shields the key from the screen below.
    Engine::Node* win = Screen("Win");
    Control(win, "Next", 0, 0);
    win->AddComponent<FocusShieldCancelItem>();
    Settle();
    Press(Key::Back);
    Frames();
    Release(Key::Back);
    Frames();
    EXPECT_FALSE(FocusManager::TookBackRelease());
    EXPECT_EQ(clicks.size(), 1u);

    // A dialog with its own close button takes it, even shielded: its screen is in front.
    Engine::Node* dialog = Screen("Dialog");
    FocusItem* close = Control(dialog, "Close", 0, 0);
    close->GetNode()->AddComponent<FocusCancelItem>();
    Settle();
    Press(Key::Back);
    Frames();
    Release(Key::Back);
    Frames();
    EXPECT_TRUE(FocusManager::TookBackRelease());
    Frames();
    EXPECT_FALSE(FocusManager::TookBackRelease());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Pause", "Close"}));
}

TEST_F(FocusManagerTest, ItemsLeavingAfterTheManagerDoNotMakeANewOne) {
    Engine::Node* screen = Screen("Screen");
    FocusItem* item = Control(screen, "A", 0, 0);
    item->GetNode()->AddComponent<FocusCancelItem>();
    Settle();
    Engine::Destroy(Manager().GetNode());
    Frames();
    ASSERT_EQ(FocusManager::Existing(), nullptr);
    screen->SetActive(false);
    EXPECT_EQ(FocusManager::Existing(), nullptr);
    EXPECT_EQ(world->FindNode("FocusManager(AUTO)"), nullptr);
}

}  // namespace
}  // namespace FocusTest
