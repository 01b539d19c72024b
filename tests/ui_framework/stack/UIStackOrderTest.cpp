// The order in which the stack sends screen callbacks, for the ways screens are opened and closed.
#include <functional>
#include <ostream>

#include "tests/ui_framework/support/StackFixture.h"

namespace {

using TestSupport::StackFixture;
using Lines = std::vector<std::string>;

// One row of the callback table. Only the lines sent during act are compared with expected.
struct OrderCase {
    const char* name;
    // Runs the set-up steps, clears the journal, then runs the steps under test.
    std::function<void(TestSupport::TestMenu&)> setUp;
    std::function<void(TestSupport::TestMenu&)> act;
    Lines expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

// StackFixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class UIStackOrder : public StackFixture, public ::testing::WithParamInterface<OrderCase> {};

// Each case gets a fresh fixture, and so an empty stack and an empty journal.
TEST_P(UIStackOrder, SendsCallbacksInOrder) {
    const OrderCase& order = GetParam();
    order.setUp(*menu);
    Take();
    order.act(*menu);
    EXPECT_EQ(Take(), order.expected);
}

// Set-up for cases that start from an empty stack. An empty std::function would throw when called.
void Nothing(TestSupport::TestMenu&) {}

// The last argument turns each case's name into its test name, so names must be unique and use
// only characters GoogleTest accepts there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stack, UIStackOrder,
    ::testing::Values(OrderCase{"OverlayOnEmptyStack",
                                Nothing,
                                [](auto& m) { m.Overlay({"UI/A"}); },
                                {"A spawned", "A show"}},
                      OrderCase{"CoverOnEmptyStackPausesNothing",
                                Nothing,
                                [](auto& m) { m.Cover({"UI/A"}); },
                                {"A spawned", "A show"}},
                      OrderCase{
                          "OverlayThenBack",
                          [](auto& m) { m.Cover({"UI/A"}); },
                          [](auto& m) {
                              // An overlay pauses the group below without the cover flag, and
                              // closing it resumes that group the same way. "B despawn" is sent
                              // even though Back(false) only parks B.
                              m.Overlay({"UI/B"});
                              m.Back(false);
                          },
                          {"A pause", "B spawned", "B show", "B close", "B despawn", "A resume"}},
                      OrderCase{"CoverOverTwoGroupsThenBack",
                                [](auto& m) {
                                    // A and B share one page, so the later Cover pauses both,
                                    // bottom first, and Back resumes both in the same order.
                                    m.Cover({"UI/A"});
                                    m.Overlay({"UI/B"});
                                },
                                [](auto& m) {
                                    // A was already paused by B's overlay during set-up. It is now
                                    // paused again with the cover flag, and afterwards gets "A
                                    // resume cover" but no plain "A resume", because B still lies
                                    // over it.
                                    m.Cover({"UI/C"});
                                    m.Back(true);
                                },
                                {"A pause cover", "B pause cover", "C spawned", "C show", "C close",
                                 "C despawn", "A resume cover", "B resume cover"}},
                      OrderCase{"DialogOfTwoScreensClosesWithOneBack",
                                [](auto& m) { m.Cover({"UI/A"}); },
                                [](auto& m) {
                                    // Two paths in one call make one group, so a single Back
                                    // closes both. Callbacks go out in phases: every screen of the
                                    // group gets one callback before any gets the next, as in both
                                    // "spawned" lines before the first "show".
                                    m.Overlay({"UI/Backdrop", "UI/Dialog"});
                                    m.Back(true);
                                },
                                {"A pause", "Backdrop spawned", "Dialog spawned", "Backdrop show",
                                 "Dialog show", "Backdrop close", "Dialog close",
                                 "Backdrop despawn", "Dialog despawn", "A resume"}},
                      OrderCase{"BackOnTheLastScreenEmptiesTheStack",
                                [](auto& m) { m.Cover({"UI/A"}); },
                                [](auto& m) { m.Back(false); },
                                {"A close", "A despawn"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The pages are [A, B] and [C, D], and the target A lies below the top on both counts: its page is
// covered and B overlays it. It therefore gets two resumes, one for each.
TEST_F(StackFixture, BackToAcrossPagesResumesFromCoverThenFromOverlay) {
    KUI::UIGroupRef s = menu->Cover({"UI/A"});
    menu->Overlay({"UI/B"});
    menu->Cover({"UI/C"});
    menu->Overlay({"UI/D"});
    Engine::Node* a = ScreenNode(s);
    // Screens of a covered page are switched off, so the later check that A is active means
    // something.
    ASSERT_FALSE(a->ActiveSelf());
    Take();

    menu->BackTo(s, true);

    // Groups close from the top down. B goes straight to "B close" without a resume, although its
    // page was uncovered on the way.
    EXPECT_EQ(Take(), (Lines{"D close", "D despawn", "C close", "C despawn", "B close", "B despawn",
                             "A resume cover", "A resume"}));
    EXPECT_TRUE(a->ActiveSelf());
    // Only A's group on A's page is left: C's page is gone as a whole, and B was removed from the
    // first page.
    ASSERT_EQ(menu->Pages().size(), 1u);
    EXPECT_EQ(menu->Pages()[0].Groups.size(), 1u);
}

// A is alone on its page, so uncovering the page is all it needs. No plain "A resume" follows,
// because nothing had overlaid it.
TEST_F(StackFixture, BackToAcrossOnePageOnlyResumesFromCover) {
    KUI::UIGroupRef s = menu->Cover({"UI/A"});
    menu->Cover({"UI/B"});
    menu->Overlay({"UI/C"});
    Take();

    menu->BackTo(s, false);

    EXPECT_EQ(Take(), (Lines{"C close", "C despawn", "B close", "B despawn", "A resume cover"}));
}

TEST_F(StackFixture, BackToTheTopGroupOnlyReordersCanvases) {
    menu->Cover({"UI/A"});
    KUI::UIGroupRef top = menu->Overlay({"UI/B"});
    // A value the stack would not give, so the check below can tell that the orders were written
    // again.
    top->Items()[0].InstanceCanvas->SetSortingOrder(99);
    Take();

    menu->BackTo(top, true);

    EXPECT_TRUE(Take().empty());
    // B is the second active screen, and orders go up by 20 from the menu canvas's 0.
    EXPECT_EQ(top->Items()[0].InstanceCanvas->SortingOrder(), 20);
}

TEST_F(StackFixture, BackToAGroupNotOnTheStackChangesNothing) {
    menu->Cover({"UI/A"});
    // The reference outlives the group's place on the stack, so BackTo gets a valid group that is
    // simply not found.
    KUI::UIGroupRef closed = menu->Overlay({"UI/B"});
    menu->Back(true);
    menu->Overlay({"UI/C"});
    Take();

    menu->BackTo(closed, true);

    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not on the stack"));
    ASSERT_EQ(menu->Pages().size(), 1u);
    // A and C are both still there: the search must fail before anything is closed, or a wrong
    // target would empty the stack.
    EXPECT_EQ(menu->Pages()[0].Groups.size(), 2u);
}

// With no page to look at, both calls must log an error and return, and a null target is accepted
// as input.
TEST_F(StackFixture, EmptyStackRefusesBackAndBackTo) {
    menu->Back(true);
    menu->BackTo(nullptr, true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "没有任何界面可以回退"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "fail"));
    EXPECT_TRUE(menu->Pages().empty());
}

// Opening a screen from inside another's show callback changes the stack while the first Overlay
// is still running. The new group must end up above the one being shown.
TEST_F(StackFixture, OverlayOpenedFromAShowCallbackLandsOnTop) {
    menu->Cover({"UI/A"});
    KUI::UIGroupRef b = menu->Overlay({"UI/B"});
    // The hook belongs to this instance of B, not to the template, so it lasts only as long as the
    // node does.
    ScreenNode(b)->GetComponent<TestSupport::ScreenProbe>()->onShow = [this](const KUI::UIArgs&) {
        menu->Overlay({"UI/C"});
    };
    // Parks B instead of destroying it. With true the instance would go, and the hook with it.
    menu->Back(false);
    Take();

    // Reopening B reuses the parked instance, whose show hook opens C from inside the callback.
    menu->Overlay({"UI/B"});

    // "B pause" comes after "B show" because the nested Overlay runs inside the show callback. B
    // must already be on the page by then, or it would not be the one paused.
    EXPECT_EQ(Take(), (Lines{"A pause", "B spawned", "B show", "B pause", "C spawned", "C show"}));
    const auto& groups = menu->Pages().back().Groups;
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(ScreenNode(groups[2])->Name(), "C");
    // A has 0, B has 20 and C has 40, so the numbering is right after the nested call as well.
    EXPECT_EQ(groups[2]->Items()[0].InstanceCanvas->SortingOrder(), 40);
    // One Back takes off C alone, and B is resumed like any overlaid group.
    menu->Back(true);
    EXPECT_EQ(Take(), (Lines{"C close", "C despawn", "B resume"}));
}

// Orders run through all groups from bottom to top and through the screens within each group: A 0,
// Backdrop 20, Dialog 40, C 60, D 80.
TEST_F(StackFixture, CanvasOrdersCountOnlyActiveScreens) {
    menu->Cover({"UI/A"});
    KUI::UIGroupRef dialog = menu->Overlay({"UI/Backdrop", "UI/Dialog"});
    KUI::UIGroupRef top = menu->Overlay({"UI/C", "UI/D"});
    auto order = [](const KUI::UIGroupRef& group, std::size_t i) {
        return group->Items()[i].InstanceCanvas->SortingOrder();
    };
    const KUI::UIGroupRef bottom = menu->Pages()[0].Groups[0];
    EXPECT_EQ((std::vector<int>{order(bottom, 0), order(dialog, 0), order(dialog, 1), order(top, 0),
                                order(top, 1)}),
              (std::vector<int>{0, 20, 40, 60, 80}));

    // A switched-off screen uses up no number, so C and D move down from 60 and 80 to 40 and 60.
    // Dialog's own order is left out of the check.
    ScreenNode(dialog, 1)->SetActive(false);
    menu->UpdateCanvasOrder();
    EXPECT_EQ((std::vector<int>{order(bottom, 0), order(dialog, 0), order(top, 0), order(top, 1)}),
              (std::vector<int>{0, 20, 40, 60}));
    EXPECT_TRUE(top->Items()[0].InstanceCanvas->OverrideSorting());
}

TEST_F(StackFixture, CanvasOrdersStartAtTheStackCanvas) {
    // The other tests start from 0 because the fixture gives the menu canvas that order. Here the
    // first screen takes 100 itself and the second gets 120.
    menu->ThisCanvas->SetSortingOrder(100);
    menu->ThisCanvas->SetSortingLayerName("UI");
    KUI::UIGroupRef group = menu->Overlay({"UI/A", "UI/B"});
    EXPECT_EQ(group->Items()[0].InstanceCanvas->SortingOrder(), 100);
    EXPECT_EQ(group->Items()[1].InstanceCanvas->SortingOrder(), 120);
    // The sorting layer is passed down from the stack's canvas along with the order.
    EXPECT_EQ(group->Items()[1].InstanceCanvas->SortingLayerName(), "UI");
}

TEST_F(StackFixture, GroupsGetAContainerUnderTheStack) {
    KUI::UIGroupRef group = menu->Overlay({"UI/A", "UI/B"});
    Engine::Node* container = group->Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Name(), "Group");
    EXPECT_EQ(container->Parent(), menu->GetNode());
    // Screens hang under the group's container, not directly under the stack.
    EXPECT_EQ(ScreenNode(group, 1)->Parent(), container);

    // Follows the container through its destruction, after which the raw pointer must not be used.
    Engine::Ref<Engine::Node> containerRef(container);
    menu->Back(false);
    // The container goes even with Back(false): only the screens are kept for reuse.
    EXPECT_FALSE(containerRef);
}

TEST_F(StackFixture, TemplateWithoutResourceIsRefusedBeforeTheStackChanges) {
    menu->Cover({"UI/A"});
    Take();
    // Backdrop exists and only the second path is missing, yet the whole group is refused. All
    // templates are checked before the first spawn and before A is paused, which is why the
    // journal stays empty.
    EXPECT_EQ(menu->Overlay({"UI/Backdrop", "UI/Missing"}), nullptr);
    EXPECT_EQ(menu->Cover({"UI/Missing"}), nullptr);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UI/Missing"));
    // Neither the failed Overlay nor the failed Cover leaves an empty group or page behind.
    EXPECT_EQ(menu->Pages().size(), 1u);
    EXPECT_EQ(menu->Pages()[0].Groups.size(), 1u);
}

// Ins gives the living root stack and goes back to null once that node is destroyed, so it does
// not keep pointing at a dead menu.
TEST_F(StackFixture, RootStackInsFollowsItsLife) {
    EXPECT_EQ(TestSupport::TestMenu::Ins(), menu);
    Engine::Destroy(menu->GetNode());
    world->Step(0.016f);
    EXPECT_EQ(TestSupport::TestMenu::Ins(), nullptr);
}

}  // namespace
