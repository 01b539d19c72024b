// Three tabs side by side, as the shops lay them out, switched by their toggles.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "screens/widgets/TabBtn.h"

namespace {

// Builds three tabs under one bar, each with an On and an Off look and a page, and records each
// change event in the order it arrives.
struct Tabs : ::testing::Test {
    struct Tab {
        Engine::Node* node;
        UI::TabBtn* tab;
        Engine::Toggle* toggle;
        Engine::Node* on;
        Engine::Node* off;
        Engine::Node* content;
    };

    Engine::World world;
    Engine::Node* bar = Engine::Node::Create("Tabs");
    std::vector<Tab> tabs;
    // The flag and customArg of each event, in order; tests clear it after their setup so that
    // only the step under test is counted.
    std::vector<std::pair<bool, std::string>> heard;

    Tabs() {
        for (const char* name : {"Balls", "Bottles", "Walls"}) {
            Tab t{};
            t.node = Engine::Node::Create(name, bar);
            t.toggle = t.node->AddComponent<Engine::Toggle>();
            t.tab = t.node->AddComponent<UI::TabBtn>();
            t.on = Engine::Node::Create("On", t.node);
            t.off = Engine::Node::Create("Off", t.node);
            // The page is created outside the tab's node, so hiding the tab does not hide its
            // page.
            t.content = Engine::Node::Create(std::string(name) + "Page");
            t.tab->activeNode = t.on;
            t.tab->disactiveNode = t.off;
            t.tab->contents = {t.content};
            t.tab->customArg = name;
            t.tab->onActiveChange.AddListener(
                [this](bool active, std::string arg) { heard.emplace_back(active, arg); });
            tabs.push_back(t);
        }
    }

    // The flag, both looks and the page must agree; Off is the exact opposite of the other three.
    static void ExpectLook(const Tab& t, bool active) {
        EXPECT_EQ(t.tab->isActived, active) << t.node->Name();
        EXPECT_EQ(t.on->ActiveSelf(), active) << t.node->Name();
        EXPECT_EQ(t.off->ActiveSelf(), !active) << t.node->Name();
        EXPECT_EQ(t.content->ActiveSelf(), active) << t.node->Name();
    }
};

// Siblings are told in bar order and hear false even though none of them had been activated here,
// so listeners get an event from each sibling and not just from the tab that was on.
TEST_F(Tabs, ActivatingOneDeactivatesTheOthersAndTellsEveryChange) {
    tabs[1].tab->SetActive(true);

    ExpectLook(tabs[0], false);
    ExpectLook(tabs[1], true);
    ExpectLook(tabs[2], false);
    const std::vector<std::pair<bool, std::string>> expected{
        {false, "Balls"}, {false, "Walls"}, {true, "Bottles"}};
    EXPECT_EQ(heard, expected) << "the siblings first, the tab itself last";
}

TEST_F(Tabs, ActivatingTheActiveTabAgainDoesNothing) {
    tabs[1].tab->SetActive(true);
    heard.clear();
    tabs[1].tab->SetActive(true);
    // The toggle's route must be guarded as well as the direct call, since both can arrive for a
    // tab that is already on.
    tabs[1].tab->OnToggleOn(true);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Tabs, FalseAndToggleOffChangeNothing) {
    tabs[0].tab->SetActive(true);
    heard.clear();
    // A tab is switched off only by activating a sibling. Passing false, or turning the toggle
    // off, leaves the look and the page alone and raises no event.
    tabs[0].tab->SetActive(false);
    tabs[0].toggle->SetIsOn(false);
    ExpectLook(tabs[0], true);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Tabs, HiddenSiblingsAndSiblingsWithoutATabAreSkipped) {
    tabs[2].tab->SetActive(true);
    // Hidden after it was activated, so it is still flagged active when tab 1 takes over. Two tabs
    // then have isActived set at once.
    tabs[2].node->SetActive(false);
    // A child of the bar without a TabBtn; the walk over the siblings has to pass over it.
    Engine::Node::Create("Divider", bar);
    heard.clear();

    tabs[1].tab->SetActive(true);
    ExpectLook(tabs[0], false);
    EXPECT_TRUE(tabs[2].tab->isActived) << "a hidden tab keeps its state";
    EXPECT_TRUE(tabs[2].content->ActiveSelf());
    const std::vector<std::pair<bool, std::string>> expected{{false, "Balls"}, {true, "Bottles"}};
    EXPECT_EQ(heard, expected);
}

}  // namespace
