// One back-key release is one action, whoever could take it: the top screen first, the host's
// quit only when nothing is left to go back to.
#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "engine/events/EventSystem.h"
#include "screens/home/MainBoard.h"
#include "screens/home/MenuBackBtn.h"
#include "screens/level/LevelBoard.h"
#include "screens/settings/SettingDialog.h"
#include "screens/tips/WaitingDialog.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

using Engine::RuntimePlatform;

class BackKeyTest : public TestSupport::ScreenFixture,
                    public ::testing::WithParamInterface<RuntimePlatform> {
protected:
    BackKeyTest() {
        Engine::Application::SetPlatform(GetParam());
        OpenMenu();
    }
    ~BackKeyTest() override { Engine::Application::Reset(); }

    std::size_t Groups() {
        std::size_t groups = 0;
        for (const KUI::UIPage& page : Menu().Pages()) groups += page.Groups.size();
        return groups;
    }
    int Quits() const { return host->CountOf("quit"); }
    bool Android() const { return GetParam() == RuntimePlatform::Android; }
};

TEST_P(BackKeyTest, EachReleaseClosesOnlyTheTopScreenAndTheBottomOneQuitsOnAndroid) {
    // The level select and the settings over it: the level select stays active under the dialog,
    // and both could go back.
    ASSERT_NE(UI::LevelBoard::Show(Menu()), nullptr);
    UI::SettingDialog::Show();
    Advance(0.5);
    ASSERT_EQ(Groups(), 3u);

    PressBack();
    EXPECT_EQ(Groups(), 2u) << "only the dialog closed";
    EXPECT_NE(Top<UI::LevelBoard>(), nullptr);
    EXPECT_EQ(Quits(), 0);

    PressBack();
    EXPECT_EQ(Groups(), 1u);
    EXPECT_NE(Top<UI::MainBoard>(), nullptr);
    EXPECT_EQ(Quits(), 0);

    PressBack();
    EXPECT_EQ(Groups(), 1u) << "the home screen stays";
    EXPECT_EQ(Quits(), Android() ? 1 : 0);
    EXPECT_EQ(Engine::Application::IsQuitRequested(), Android());
}

TEST_P(BackKeyTest, AHeldKeyDoesNothingUntilItIsLetGo) {
    UI::SettingDialog::Show();
    Advance(0.5);
    Feed(Engine::KeyEvent{Engine::Key::Back, true});
    Feed(Engine::KeyEvent{Engine::Key::Back, true, true});
    Step(3);
    EXPECT_NE(Top<UI::SettingDialog>(), nullptr);
    Feed(Engine::KeyEvent{Engine::Key::Back, false});
    Step(2);
    EXPECT_NE(Top<UI::MainBoard>(), nullptr);
}

TEST_P(BackKeyTest, NothingHappensWhileTheWaitingDialogIsOpen) {
    UI::LevelBoard::Show(Menu());
    UI::WaitingDialog::Show();
    Step();
    const std::size_t before = Groups();
    PressBack();
    EXPECT_EQ(Groups(), before);
    EXPECT_NE(Top<UI::WaitingDialog>(), nullptr);
    EXPECT_EQ(Quits(), 0);
    // With the waiting dialog gone, the level select underneath answers again.
    Menu().Back(true);
    Step();
    PressBack();
    EXPECT_NE(Top<UI::MainBoard>(), nullptr);
}

TEST_P(BackKeyTest, AControlThatIgnoresTheKeyLeavesItToTheBottomRule) {
    UI::MainBoard* home = Top<UI::MainBoard>();
    ASSERT_NE(home, nullptr);
    home->GetNode()->AddComponent<UI::MenuBackBtn>()->dontRespondToEscapeKey = true;
    PressBack();
    EXPECT_NE(Top<UI::MainBoard>(), nullptr);
    EXPECT_EQ(Quits(), Android() ? 1 : 0);
}

class MenuBackBtnTest : public TestSupport::ScreenFixture {};

TEST_F(MenuBackBtnTest, ATapGoesBackUnlessTheWaitingDialogIsOpen) {
    OpenMenu();
    UI::SettingDialog::Show();
    Advance(0.5);
    Engine::Node* control = TopScreen()->Find("Content/Title");
    control->AddComponent<UI::MenuBackBtn>();
    UI::WaitingDialog::Show();
    Step();
    Engine::EventSystem::Current()->Tap(*control);
    Step();
    EXPECT_NE(Top<UI::WaitingDialog>(), nullptr) << "nothing was closed";
    Menu().Back(true);
    Step();
    ASSERT_NE(Top<UI::SettingDialog>(), nullptr);
    TapOnTop("Content/Title");
    Step();
    EXPECT_NE(Top<UI::MainBoard>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Platforms, BackKeyTest,
                         ::testing::Values(RuntimePlatform::Android, RuntimePlatform::LinuxDesktop),
                         [](const auto& test) {
                             return test.param == RuntimePlatform::Android ? "Android" : "Desktop";
                         });

}  // namespace
