// The screen-stack test scene the debug tools put over the game: the menu's entries for the stack
// and pool tests, their buttons laid out once a frame, and the test dialog overlaid with its
// arguments, logging how it is shown and paused.
#include <gtest/gtest.h>

#include <algorithm>

#include "debug/DebugTools.h"
#include "debug/testing/ActivePanelDialog.h"
#include "engine/core/Random.h"
#include "engine/sdl/FontFinder.h"
#include "engine/ui/Text.h"
#include "tests/screens/support/ScreenFixture.h"
#include "ui_framework/testbeds/UIPoolTest.h"
#include "ui_framework/testbeds/UIStackTest.h"

namespace {

using KUI::UIStackTest;

class StackTestScene : public TestSupport::ScreenFixture {
protected:
    void SetUp() override {
        OpenMenu();
        tools = std::make_unique<Debug::DebugTools>(*world, Engine::FindFonts(),
                                                    Engine::TextureSize{540, 960});
        Step();
        for (Engine::Node* root : world->PersistentRoots()) {
            if (!stack) stack = root->GetComponent<UIStackTest>();
        }
        ASSERT_NE(stack, nullptr);
    }
    void TearDown() override { tools.reset(); }

    int MenuEntry(std::string_view name) const {
        const auto& names = tools->Menu()->btnList;
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }

    void Press(int label) {
        ASSERT_TRUE(KUI::Press(stack->Buttons(), UIStackTest::BUTTON_LABELS[label]));
        Advance(0.1);
    }

    // The dialog on top of the test stack, or null.
    Debug::ActivePanelDialog* TopDialog() const {
        const auto& pages = stack->Pages();
        if (pages.empty() || pages.back().Groups.empty()) return nullptr;
        for (const auto& item : pages.back().Groups.back()->Items()) {
            if (auto* dialog = item.Instance->GetComponent<Debug::ActivePanelDialog>())
                return dialog;
        }
        return nullptr;
    }

    std::unique_ptr<Debug::DebugTools> tools;
    UIStackTest* stack = nullptr;
};

TEST_F(StackTestScene, TheMenuOffersTheStackAndPoolTestsAndLaysOutTheirButtonsEachFrame) {
    ASSERT_GE(MenuEntry("UIStackTest"), 0);
    ASSERT_GE(MenuEntry("UIPoolTest"), 0);
    tools->ToggleMenu();
    Step();
    ASSERT_TRUE(tools->Menu()->Choose(MenuEntry("UIStackTest")));
    Step();
    // The console lays out its windows once a frame, at the end of the frame's updates.
    const int before = stack->Layouts();
    Step();
    Step();
    EXPECT_EQ(stack->Layouts(), before + 20);
}

TEST_F(StackTestScene, TheDialogShowsARandomIdAndLogsItsScoreAndHowItIsPaused) {
    Engine::Random::Seed(7);
    const int id = Engine::Random::Range(0, 100);
    Engine::Random::Seed(7);
    Press(0);  // the main board
    ASSERT_TRUE(Debug::ActivePanelDialog::Show(88, "Ann", stack->GetNode()));
    Advance(0.1);
    Debug::ActivePanelDialog* first = TopDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode()->GetComponentInChildren<Engine::Text>(true)->GetText(),
              "id:" + std::to_string(id));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "对话款出现了,得分是88"));

    Press(1);  // a second dialog, from the stack test's own button, overlays the first
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "对话款出现了,得分是123"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "活动界面被叠加了"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "活动界面被覆盖了"));
    Press(2);  // another board covers them all
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "活动界面被覆盖了"));

    Press(4);  // back to the main board, which closes both dialogs
    EXPECT_EQ(TopDialog(), nullptr);
    EXPECT_EQ(stack->Pages().back().Groups.back(), stack->MainBoardGroup);
}

TEST_F(StackTestScene, WithoutAStackTestInTheSceneTheDialogIsNotShown) {
    tools.reset();
    for (Engine::Node* root : world->PersistentRoots()) {
        if (root->GetComponent<UIStackTest>()) Engine::Destroy(root);
    }
    Advance(0.1);
    EXPECT_FALSE(Debug::ActivePanelDialog::Show(1, "x", nullptr));
}

}  // namespace
