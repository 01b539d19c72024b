// The "screens" dump shows the stack as the player meets it: what is on top, what a dialog
// overlays and what a full screen covers.
#include "app/script/ScreenStackDump.h"

#include <gtest/gtest.h>

#include "tests/ui_framework/support/StackFixture.h"

namespace {

using namespace KPlugin::Data::Json;

// Adds nothing of its own; `menu` and `world` come from the shared fixture.
class ScreenStackDumpTest : public TestSupport::StackFixture {};

TEST_F(ScreenStackDumpTest, ListsPagesGroupsAndScreensWithWhatIsSeenOfThem) {
    // A Cover starts a new page and an Overlay joins the page on top. These four calls therefore
    // give two pages of two groups: A under the dialog, then B under C.
    menu->Cover({"UI/A"});
    menu->Overlay({"UI/Backdrop", "UI/Dialog"});
    menu->Cover({"UI/B"});
    menu->Overlay({"UI/C"});
    world->Step(1.0f / 60);

    const JRef<JObject> dump = App::Script::DumpScreenStack(*menu);
    EXPECT_EQ(dump->Get("stack")->AsString(), "ModMenu");
    ASSERT_EQ(dump->Get("pages")->Count(), 2);
    struct Expected {
        const char* group;  // path of the group in the dump
        const char* state;
        std::vector<std::string> screens;
        bool active;
    };
    // "covered" goes to both groups of the page underneath, "overlaid" to the lower group of the
    // top page and "active" to the topmost group. The `active` flag tells whether a screen is
    // still seen, not whether it is on top: B is overlaid and yet active.
    const Expected expected[] = {
        {"pages.0.groups.0", "covered", {"A"}, false},
        {"pages.0.groups.1", "covered", {"Backdrop", "Dialog"}, false},
        {"pages.1.groups.0", "overlaid", {"B"}, true},
        {"pages.1.groups.1", "active", {"C"}, true},
    };
    for (const Expected& e : expected) {
        const JRef<JToken> group = dump->Get(e.group);
        ASSERT_TRUE(group) << e.group;
        EXPECT_EQ(group->Get("state")->AsString(), e.state) << e.group;
        // Screens are named without their folder, "UI/A" as "A". The count is asserted first
        // because the loop reads by index.
        ASSERT_EQ(group->Get("screens")->Count(), static_cast<int>(e.screens.size())) << e.group;
        for (std::size_t i = 0; i < e.screens.size(); ++i) {
            const JRef<JToken> screen = group->Get("screens." + std::to_string(i));
            EXPECT_EQ(screen->Get("name")->AsString(), e.screens[i]) << e.group;
            EXPECT_EQ(screen->Get("active")->AsBool(), e.active) << e.group << " " << e.screens[i];
        }
    }

    // The first Back takes C away, the second takes B and with it the second page, leaving A and
    // its dialog.
    menu->Back(true);
    menu->Back(true);
    world->Step(1.0f / 60);
    const JRef<JObject> after = App::Script::DumpScreenStack(*menu);
    ASSERT_EQ(after->Get("pages")->Count(), 1);
    EXPECT_EQ(after->Get("pages.0.groups.1.state")->AsString(), "active");
    EXPECT_TRUE(after->Get("pages.0.groups.0.screens.0.active")->AsBool())
        << "back from the cover shows the page again";
}

TEST_F(ScreenStackDumpTest, FindsEveryStackOnTheRootsAndAnEmptyOneHasNoPages) {
    // A root without a stack: it must not show up, so the count below stays at two, the fixture's
    // menu and "Tips".
    Engine::Node::Create("Board");
    Engine::Node::Create("Tips")->AddComponent<TestSupport::TestMenu>();
    const JRef<JArray> stacks = App::Script::DumpScreenStacks(*world);
    ASSERT_EQ(stacks->Count(), 2);
    EXPECT_EQ(stacks->Get("0.stack")->AsString(), "ModMenu");
    EXPECT_EQ(stacks->Get("1.stack")->AsString(), "Tips");
    EXPECT_EQ(stacks->Get("1.pages")->Count(), 0);
}

}  // namespace
