// The level tool and the menu over the running game: the jump to a chosen level, refused with no
// level open; F12 opening and closing the menu through the debug tools; presses on a console
// window kept from the game.
#include <gtest/gtest.h>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "debug/DebugTools.h"
#include "debug/tools/GMConsole.h"
#include "debug/tools/GMLevel.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/sdl/FontFinder.h"
#include "game/manager/GameManager.h"
#include "screens/level/board/GameBoard.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

class LevelTool : public TestSupport::ScreenFixture {
protected:
    void SetUp() override {
        OpenMenu();
        // No free extra-bottle offer over the levels jumped to.
        Client().Game->SetFreeCellNums(0);
    }

    GameClient::Client& Client() const { return *GameClient::Client::Ins(); }
    GameClient::LevelModule& Levels() const { return *Client().Level; }

    void OpenLevelScreen() {
        ASSERT_NE(UI::GameBoard::Show(), nullptr);
        Advance(0.5);
    }
};

TEST_F(LevelTool, ListsEveryLevelAndJumpsForwardToTheChosenOne) {
    OpenLevelScreen();
    Debug::GMLevel tool;
    tool.OnWinOpen();
    ASSERT_EQ(tool.maxLevel, Levels().MaxLevel);
    ASSERT_GE(tool.maxLevel, 40);
    EXPECT_EQ(tool.mainTaskName.front(), "第1关");
    EXPECT_EQ(tool.mainTaskName[39], "第40关");

    tool.mainTaskIndex = 39;
    ASSERT_TRUE(tool.CanUnlock());
    EXPECT_EQ(tool.UnlockLabel(), "解锁至第40关");
    tool.UnlockSelected();
    Advance(0.5);
    EXPECT_EQ(Levels().NowLevel(), 40);
    EXPECT_EQ(Levels().UnlockedLevel(), 40);

    // Forward only: a level behind the current one changes nothing.
    tool.mainTaskIndex = 4;
    tool.UnlockSelected();
    EXPECT_EQ(Levels().NowLevel(), 40);

    tool.OnWinClose();
    EXPECT_TRUE(tool.mainTaskName.empty());
    EXPECT_FALSE(tool.CanUnlock());
}

TEST_F(LevelTool, WithNoLevelOpenTheJumpIsRefusedWithALogLine) {
    const int before = Levels().NowLevel();
    Debug::GMConsole::UnlockLevel(9);
    EXPECT_EQ(Levels().NowLevel(), before);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[GM]"));
}

TEST_F(LevelTool, F12OpensTheMenuOverTheGameAndClosesIt) {
    Engine::HeadlessRenderer renderer;  // outlives the tools, whose font texture it holds
    Debug::DebugTools tools(*world, Engine::FindFonts(), {540, 960});
    Step();
    ASSERT_NE(tools.Menu(), nullptr);
    EXPECT_FALSE(tools.Console()->ShowGUI);

    EXPECT_TRUE(tools.Filter(Engine::KeyEvent{Engine::Key::F12, true}));
    EXPECT_TRUE(tools.Filter(Engine::KeyEvent{Engine::Key::F12, false}));
    Step();
    ASSERT_TRUE(tools.Console()->IsWindowOpen(*tools.Menu()));
    renderer.BeginFrame({});
    tools.Paint(renderer);
    EXPECT_GT(renderer.Stats().triangles, 2u);
    renderer.EndFrame();

    // The bar along the bottom takes presses; the game above it keeps its own.
    const Engine::PointerEvent onBar{Engine::PointerPhase::Down, 0, {270, 940}};
    EXPECT_TRUE(tools.Filter(onBar));
    EXPECT_TRUE(tools.Filter(Engine::PointerEvent{Engine::PointerPhase::Up, 0, {270, 300}}));
    EXPECT_FALSE(tools.Filter(Engine::PointerEvent{Engine::PointerPhase::Down, 0, {270, 300}}));
    EXPECT_FALSE(tools.Filter(Engine::PointerEvent{Engine::PointerPhase::Up, 0, {270, 300}}));

    // Choosing the level tool from the menu shows it above the bar.
    ASSERT_TRUE(tools.Menu()->Choose(0));
    EXPECT_TRUE(tools.Console()->IsWindowOpen(*tools.Menu()->Tool(0)));
    EXPECT_FALSE(tools.Menu()->Choose(0)) << "choosing it again does not reopen it";

    tools.Filter(Engine::KeyEvent{Engine::Key::F12, true});
    Step();
    EXPECT_FALSE(tools.Console()->ShowGUI);
    EXPECT_TRUE(tools.Console()->OpenWindows().empty()) << "hiding the console closes the tool";
    EXPECT_FALSE(tools.Filter(Engine::KeyEvent{Engine::Key::Back, true}));
}

}  // namespace
