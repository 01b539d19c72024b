// The test-scene behaviours: the callback log, and the stack and pool driven by their buttons.
#include <gtest/gtest.h>

#include "tests/ui_framework/support/StackFixture.h"
#include "ui_framework/testbeds/MsgTest.h"
#include "ui_framework/testbeds/TestbedTypes.h"
#include "ui_framework/testbeds/UIPoolTest.h"
#include "ui_framework/testbeds/UIStackTest.h"

namespace {

using TestSupport::StackFixture;
using Lines = std::vector<std::string>;

class TestbedsTest : public StackFixture {
protected:
    // The base constructor has already registered the engine types and built the menu when this
    // runs.
    TestbedsTest() { KUI::RegisterTestbedTypes(); }

    // What MsgTest logged, in order, each line without the object's description (its path
    // changes as the pool moves it).
    Lines Logged() const {
        Lines lines;
        for (const auto& line : log.Lines()) {
            // The prefix is 17 characters long, ending with the opening quote.
            if (!line.text.starts_with("KUI::MsgTest on \"")) continue;
            // Searching from index 17 finds the closing quote, and what follows it is kept with
            // its leading space. A line such as KUI::MsgTest on "path" OnUIClose gives "
            // OnUIClose".
            lines.push_back(line.text.substr(line.text.find('"', 17) + 1));
        }
        return lines;
    }
};

TEST_F(TestbedsTest, MsgTestLogsEveryCallbackInTheStacksOrder) {
    content.Write("UI/Msg.json", R"({"name": "Msg", "components": [{"type": "MsgTest"}]})");
    // The arguments are logged back to back without separators: "level ", 12, 45, True and 0.5
    // give "level 1245True0.5".
    menu->Overlay({"UI/Msg"}, {std::string("level "), 12, 45.0, true, 0.5f});
    // Cover and the Back after it give "OnUIPause True" and "OnUIResumeTrue". The Overlay and its
    // Back give the False pair, and the last Back closes the screen itself.
    menu->Cover({"UI/A"});
    menu->Back(false);
    menu->Overlay({"UI/B"});
    menu->Back(false);
    menu->Back(false);

    EXPECT_EQ(Logged(), (Lines{" OnUISpawned", " OnUIShow : level 1245True0.5", " OnUIPause True",
                               " OnUIResumeTrue", " OnUIPause False", " OnUIResumeFalse",
                               " OnUIClose", " OnUIDespawn"}));
}

// The buttons are pressed in the order a user would: main board, dialog on top, new page over
// both, back to the main board, then back once more.
TEST_F(TestbedsTest, UIStackTestButtonsCoverOverlayAndGoBack) {
    Engine::Node* root = Engine::Node::Create("StackTest");
    root->AddComponent<Engine::Canvas>();
    auto* stack = root->AddComponent<KUI::UIStackTest>();
    stack->TopPanel = "UI/A";
    stack->MainBoard = "UI/B";
    stack->Black = "UI/Backdrop";
    stack->Dialog = "UI/Dialog";
    stack->OtherBoard = "UI/C";
    content.Write("UI/B.json", R"({"name": "B", "components": [{"type": "ScreenProbe",
                                   "fields": {"label": "B"}}]})");
    // This one list is used for every press below, so its actions must work on the stack's state
    // at the time of the press.
    const KUI::DebugButtons buttons = stack->Buttons();
    // The first Buttons call leaves the count at 20 and the second, at the end, brings it to 30.
    // The presses in between add nothing.
    EXPECT_EQ(stack->Layouts(), 20);

    ASSERT_TRUE(KUI::Press(buttons, "主界面"));
    ASSERT_NE(stack->MainBoardGroup, nullptr);
    EXPECT_EQ(stack->MainBoardGroup->Items().size(), 2u);
    ASSERT_TRUE(KUI::Press(buttons, "叠加对话框并传参"));
    // The dialog is a second group on the same page, whereas the cover below starts a second page.
    EXPECT_EQ(stack->Pages().back().Groups.size(), 2u);
    ASSERT_TRUE(KUI::Press(buttons, "覆盖新界面"));
    EXPECT_EQ(stack->Pages().size(), 2u);
    ASSERT_TRUE(KUI::Press(buttons, "回到主界面"));
    EXPECT_EQ(stack->Pages().size(), 1u);
    // Going back to the main board removes the covering page and the dialog too, and keeps the
    // same group object instead of opening it again.
    EXPECT_EQ(stack->Pages().back().Groups.back(), stack->MainBoardGroup);
    ASSERT_TRUE(KUI::Press(buttons, "回到上一层界面"));
    // Either no page at all or a last page without groups counts as empty.
    EXPECT_TRUE(stack->Pages().empty() || stack->Pages().back().Groups.empty());
    // An unknown label is reported by the return value and runs no action.
    EXPECT_FALSE(KUI::Press(buttons, "no such button"));
    stack->Buttons();
    EXPECT_EQ(stack->Layouts(), 30);
}

TEST_F(TestbedsTest, UIPoolTestButtonsSpawnParkAndDestroy) {
    Engine::Node* root = Engine::Node::Create("PoolTest");
    // The node stays inactive until both components and the prefab path are in place, so whatever
    // runs on activation finds them set.
    root->SetActive(false);
    auto* pool = root->AddComponent<KUI::UIPool>();
    auto* test = root->AddComponent<KUI::UIPoolTest>();
    test->prefab = "UI/A";
    root->SetActive(true);
    const KUI::DebugButtons buttons = test->Buttons();

    ASSERT_TRUE(KUI::Press(buttons, "ins"));
    // A copy of the reference, which still follows the first instance whatever the test object's
    // own field holds later.
    const Engine::Ref<Engine::Node> first = test->ins;
    ASSERT_TRUE(first);
    ASSERT_TRUE(KUI::Press(buttons, "despawn"));
    EXPECT_FALSE(first->ActiveSelf());
    ASSERT_TRUE(KUI::Press(buttons, "ins"));
    EXPECT_EQ(test->ins, first) << "the parked instance is reused";
    ASSERT_TRUE(KUI::Press(buttons, "destroy"));
    world->Step(0.01f);
    // The destroyed node was the reused one, so no instance is left and the parked list below must
    // be empty.
    EXPECT_FALSE(first);
    EXPECT_EQ(pool->ListOf(*KUI::UIMod::GetPrefab("UI/A"))->Despawned().size(), 0u);
    // Each spawn has its despawn, and destroying sends "A despawn" just as parking does. A pool
    // alone sends no show or close.
    EXPECT_EQ(Take(), (Lines{"A spawned", "A despawn", "A spawned", "A despawn"}));
}

}  // namespace
