// Toggles alone and in groups: who is on, and who is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;
using Lines = std::vector<std::string>;

// Three toggles "A", "B", "C" in one group, A on; every change is written down as "A:on".
struct Tabs : UiStage {
    EventSystem events;
    // The UiStage base is built before any member, so the UI defaults are reset and the world
    // exists before this first node is made. The group below is added to this canvas, so the two
    // must stay in this order.
    Node* canvas = RootCanvas("Canvas")->GetNode();
    ToggleGroup* group = canvas->AddComponent<ToggleGroup>();
    Lines changes;
    std::vector<Toggle*> toggles;

    explicit Tabs(bool allowSwitchOff = false) {
        group->SetAllowSwitchOff(allowSwitchOff);
        for (const char* name : {"A", "B", "C"}) {
            UiImage* picture = Picture(canvas, name, {0, 0, 10, 10});
            auto* mark =
                UiStage::Picture(picture->GetNode(), std::string(name) + "Mark", {0, 0, 5, 5});
            auto* toggle = picture->GetNode()->AddComponent<Toggle>();
            toggle->SetCheckmark(mark);
            // Only the first toggle finds the list empty, so A starts on and the others off. The
            // state is set before joining the group, so B and C join while off and leave A alone.
            toggle->SetIsOnWithoutNotify(toggles.empty());
            toggle->SetGroup(group);
            // Added last, so nothing from the setup lands in changes. The lambda keeps this, which
            // ties the listeners to the address of this Tabs; name points at a string literal and
            // outlives them.
            toggle->onValueChanged.AddListener([this, name](bool on) {
                changes.push_back(std::string(name) + (on ? ":on" : ":off"));
            });
            toggles.push_back(toggle);
        }
    }
    Toggle& operator[](int i) { return *toggles[i]; }
    // Joins the names in the order of creation, so two toggles on at once would show as "AB" and
    // none as an empty string.
    std::string OnOnes() const {
        std::string on;
        for (Toggle* toggle : toggles)
            if (toggle->IsOn()) on += toggle->GetNode()->Name();
        return on;
    }
};

// The order of the lines matters as well as their content: listeners hear A go off before they
// hear B come on.
TEST(ToggleGroup, TurningOneOnTurnsTheOthersOffFirst) {
    Tabs tabs;
    tabs[1].SetIsOn(true);
    EXPECT_EQ(tabs.OnOnes(), "B");
    EXPECT_EQ(tabs.changes, (Lines{"A:off", "B:on"}));
}

TEST(ToggleGroup, ListenersHearOnlyRealChanges) {
    struct Case {
        const char* name;
        bool allowSwitchOff;
        // A plain function pointer, so the lambdas in the table can capture nothing and reach
        // everything through the Tabs they are given.
        void (*act)(Tabs&);
        const char* on;
        Lines changes;
    };
    const Case cases[] = {
        {"turning on the one already on", false, [](Tabs& t) { t[0].SetIsOn(true); }, "A", {}},
        {"turning off the last one on is refused",
         false,
         [](Tabs& t) { t[0].SetIsOn(false); },
         "A",
         {}},
        {"a click on the one on changes nothing",
         false,
         [](Tabs& t) { t.events.Tap(*t[0].GetNode()); },
         "A",
         {}},
        {"switching off is allowed when the group says so",
         true,
         [](Tabs& t) { t[0].SetIsOn(false); },
         "",
         {"A:off"}},
        {"a click on another one switches",
         false,
         [](Tabs& t) { t.events.Tap(*t[2].GetNode()); },
         "C",
         {"A:off", "C:on"}},
        {"a toggle that cannot be used ignores clicks",
         false,
         [](Tabs& t) {
             t[2].SetInteractable(false);
             t.events.Tap(*t[2].GetNode());
         },
         "A",
         {}},
        {"without notifying, the others still go off, silently",
         false,
         [](Tabs& t) { t[1].SetIsOnWithoutNotify(true); },
         "B",
         {}},
        {"all off, whatever the group allows",
         false,
         [](Tabs& t) { t.group->SetAllTogglesOff(); },
         "",
         {"A:off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh stage for each case, so neither the toggles' states nor the recorded changes
        // carry over from the one before.
        Tabs tabs(c.allowSwitchOff);
        c.act(tabs);
        EXPECT_EQ(tabs.OnOnes(), c.on);
        EXPECT_EQ(tabs.changes, c.changes);
    }
}

TEST(ToggleGroup, TheCheckmarkShowsExactlyWhileOn) {
    Tabs tabs;
    tabs[1].SetIsOn(true);
    EXPECT_FALSE(tabs[0].Checkmark()->Enabled());
    EXPECT_TRUE(tabs[1].Checkmark()->Enabled());
    EXPECT_FALSE(tabs[2].Checkmark()->Enabled());
}

TEST(ToggleGroup, WhenItStartsWithNoneOnItTurnsTheFirstOnUnlessItMayBeEmpty) {
    for (bool allowSwitchOff : {false, true}) {
        SCOPED_TRACE(allowSwitchOff ? "may be empty" : "one must be on");
        Tabs tabs(allowSwitchOff);
        // The false argument clears the toggles without telling listeners, so the clearing itself
        // adds no "A:off" to the expected changes.
        tabs.group->SetAllTogglesOff(false);
        // One frame is enough for the group to start and check its toggles. If one must be on, A
        // is switched on with notice, hence "A:on"; otherwise all stay off.
        tabs.world.Step(0.016f);
        EXPECT_EQ(tabs.OnOnes(), allowSwitchOff ? "" : "A");
        EXPECT_EQ(tabs.changes, allowSwitchOff ? Lines{} : Lines{"A:on"});
    }
}

TEST(ToggleGroup, AToggleThatJoinsWhileOnTakesOver) {
    Tabs tabs;
    // This toggle is made outside the Tabs constructor, so it has no recording listener and is
    // missing from the toggles list.
    auto* late = Tabs::Picture(tabs.canvas, "D", {0, 0, 10, 10})->GetNode()->AddComponent<Toggle>();
    late->SetIsOn(true);
    late->SetGroup(tabs.group);
    // OnOnes looks only at A, B and C, so an empty result means that A gave way; D is checked by
    // itself on the next line.
    EXPECT_EQ(tabs.OnOnes(), "");
    EXPECT_TRUE(late->IsOn());
    EXPECT_EQ(tabs.changes, Lines{"A:off"});
}

TEST(Toggle, AloneItFlipsOnEveryClick) {
    UiStage stage;
    EventSystem events;
    Node* node = UiStage::Picture(UiStage::RootCanvas("Canvas")->GetNode(), "Music", {0, 0, 10, 10})
                     ->GetNode();
    auto* toggle = node->AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    events.Tap(*node);
    events.Tap(*node);
    // A new toggle starts off, so the first tap reports true and the second false.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
