// The console's books: which windows are open under which ids, the hooks they call, the overlay
// hiding and closing with them, the first instance in charge; and a GUI pass drawn through the
// real immediate-mode layer into a renderer.
#include "debug/console/ClientGUI.h"

#include <gtest/gtest.h>

#include "debug/gui/ImGuiLayer.h"
#include "debug/tools/GMMenu.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/sdl/FontFinder.h"

namespace {

using Debug::ClientGUI;
using Debug::GUIWindow;

// Counts its hook calls, so a test can tell one call from two; with hasWindow false it returns a
// null window.
class CountingTool final : public Debug::GUITool {
public:
    explicit CountingTool(bool hasWindow = true) : hasWindow_(hasWindow) {}

    std::string ToolName() const override { return "CountingTool"; }
    GUIWindow* Window() override { return hasWindow_ ? &window : nullptr; }
    void WinFunc(int) override { ++drawn; }
    void OnWinOpen() override { ++opened; }
    void OnWinClose() override { ++closed; }

    GUIWindow window{"tool", 200, 100, true};
    int opened = 0, closed = 0, drawn = 0;

private:
    bool hasWindow_;
};

// Gives each test a fresh world with one overlay on an 800 by 600 screen. The console pointer
// refers to a component on a node of that world and is valid only while the node lives.
class Console : public ::testing::Test {
protected:
    Console() {
        Engine::Node* node = world.CreateNode("ClientGUI", nullptr);
        console = node->AddComponent<ClientGUI>();
        console->AdjustScreen(800, 600);
    }

    Engine::World world;
    Engine::LogRecorder log;
    ClientGUI* console = nullptr;
    CountingTool a, b, c;
};

// Each showing here gives the window a new id, first 0 and then 1, and it is afterwards found
// under the new one only.
TEST_F(Console, ShowingOpensOnceCentredAndShowingAgainOnlyRenumbers) {
    ASSERT_TRUE(console->ShowWindow(a, false));
    EXPECT_EQ(a.opened, 1);
    EXPECT_EQ(a.window.WinID, 0);
    // Centred on the 800 by 600 screen: (800 - 200) / 2 = 300 across and (600 - 100) / 2 = 250
    // down.
    EXPECT_FLOAT_EQ(a.window.WinRect.x, 300);
    EXPECT_FLOAT_EQ(a.window.WinRect.y, 250);

    ASSERT_TRUE(console->ShowWindow(a, true));
    EXPECT_EQ(a.opened, 1) << "the open hook runs once";
    EXPECT_EQ(a.window.WinID, 1);
    EXPECT_EQ(console->WindowOfId(1), &a.window);
    EXPECT_EQ(console->WindowOfId(0), nullptr) << "the old id no longer finds the window";
}

// The link runs both ways. CloseWindow hides the overlay at once when the last window goes, while
// a change made to ShowGUI directly is followed by a world step before its effect is checked.
TEST_F(Console, ClosingTheLastWindowHidesTheOverlayAndHidingItClosesEveryWindow) {
    console->ShowWindow(a, false);
    console->ShowWindow(b, false);
    console->CloseWindow(a);
    EXPECT_EQ(a.closed, 1);
    EXPECT_EQ(a.window.WinID, -1);
    EXPECT_TRUE(console->ShowGUI);
    console->CloseWindow(b);
    EXPECT_FALSE(console->ShowGUI);

    console->ShowWindow(a, false);
    console->ShowWindow(b, false);
    console->ShowGUI = false;
    world.Step(1.0f / 60);
    EXPECT_TRUE(console->OpenWindows().empty());
    // Two in all: one from CloseWindow above, one from hiding the overlay.
    EXPECT_EQ(a.closed, 2);
    EXPECT_EQ(b.closed, 2);

    console->ShowGUI = true;
    world.Step(1.0f / 60);
    EXPECT_FALSE(console->ShowGUI) << "an overlay with no window hides itself";
}

// Showing c a second time must not move it to the end.
TEST_F(Console, WindowsKeepTheOrderTheyWereOpenedIn) {
    console->ShowWindow(c, false);
    console->ShowWindow(a, false);
    console->ShowWindow(b, false);
    console->ShowWindow(c, false);
    EXPECT_EQ(console->OpenWindows(), (std::vector<GUIWindow*>{&c.window, &a.window, &b.window}));
}

// The refusal shows in three ways: a false result, an error carrying ToolName, and no window
// recorded as open.
TEST_F(Console, AToolWithoutAWindowIsRefused) {
    CountingTool windowless(false);
    EXPECT_FALSE(console->ShowWindow(windowless, false));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Object [CountingTool] has no Window!"));
    EXPECT_FALSE(console->IsWindowOpen(windowless));
}

TEST_F(Console, ASecondOverlayLogsAndLeavesTheFirstInCharge) {
    Engine::Node* other = world.CreateNode("Other", nullptr);
    other->AddComponent<ClientGUI>();
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "ClientDebugGUI has been created mutiple times!"));
    EXPECT_EQ(ClientGUI::Ins(), console);
}

// On a tall screen in FixedWidth the visible area starts above the design's top: the menu bar
// must follow it down to the screen's bottom edge.
TEST_F(Console, TheMenuBarLiesAlongTheBottomOfWhatIsVisible) {
    // The width fits at scale 1, so 1200 units are visible in height, centred on the design: from
    // 300 - 600 = -300 to 900. A bar 100 high therefore starts at y 800, and its lower edge at 900
    // maps to 900 + 300 = 1200 on the screen.
    console->ScreenMode = Debug::ScreenFixMode::FixedWidth;
    console->ChangeDesignResolution({800, 600});
    console->AdjustScreen(800, 1200);
    Debug::GMMenu* menu = world.CreateNode("Menu", nullptr)->AddComponent<Debug::GMMenu>();
    world.Step(1.0f / 60);
    ASSERT_TRUE(console->ShowWindow(*menu, false));
    const Engine::FloatRect bar = menu->Window()->WinRect;
    EXPECT_FLOAT_EQ(bar.x, 0);
    EXPECT_FLOAT_EQ(bar.y, 800);
    EXPECT_FLOAT_EQ(bar.width, 800);
    EXPECT_FLOAT_EQ(bar.height, 100);
    EXPECT_FLOAT_EQ(console->Fit().ToScreen({bar.x, bar.y + bar.height}).y, 1200);
}

TEST_F(Console, AGuiPassDrawsTheOpenWindowsAndNothingOnceHidden) {
    Engine::HeadlessRenderer renderer;  // outlives the layer, which frees its font texture there
    Debug::ImGuiLayer layer(Engine::FindFonts(), "关卡");
    console->SetLayer(&layer);
    console->ShowWindow(a, false);
    world.Step(1.0f / 60);
    EXPECT_EQ(a.drawn, 1);
    EXPECT_GT(layer.LastFrame().TriangleCount(), 2u) << "backdrop, frame, title";
    renderer.BeginFrame({});
    layer.Submit(renderer);
    EXPECT_EQ(renderer.Stats().drawLists, 1u);
    renderer.EndFrame();

    // This was the only open window, so the overlay hides and the next step leaves an empty frame.
    console->CloseWindow(a);
    world.Step(1.0f / 60);
    EXPECT_EQ(a.drawn, 1);
    EXPECT_EQ(layer.LastFrame().TriangleCount(), 0u);
    // The layer is a local and is destroyed before the fixture's world, so the console must let go
    // of it here.
    console->SetLayer(nullptr);
}

}  // namespace
