// The on/off pictures of a toggle follow it from the start and through every change.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"
#include "screens/settings/SettingToggle.h"

namespace {

// Builds a node with an "On" and an "Off" child in a world of its own and checks which child is
// active as the toggle changes. The world is the first member, so it exists before the nodes are
// created. The node is activated last, when SettingToggle already has both pictures and the toggle
// its starting state.
struct Switch {
    Engine::World world;
    Engine::Node* node = Engine::Node::Create("Switch");
    Engine::Node* on = Engine::Node::Create("On", node);
    Engine::Node* off = Engine::Node::Create("Off", node);
    Engine::Toggle* toggle = nullptr;

    // Built inactive, as a template is, so the pictures are set before the behaviour wakes.
    explicit Switch(bool startOn, bool withToggle = true) {
        node->SetActive(false);
        if (withToggle) {
            toggle = node->AddComponent<Engine::Toggle>();
            // Sends no change event, so the first picture has to come from reading the toggle and
            // not from a notification.
            toggle->SetIsOnWithoutNotify(startOn);
        }
        auto* pictures = node->AddComponent<UI::SettingToggle>();
        pictures->onNode = on;
        pictures->offNode = off;
        node->SetActive(true);
    }
    bool Shows(bool state) const {
        return on->ActiveSelf() == state && off->ActiveSelf() == !state;
    }
};

TEST(SettingToggle, ShowsThePictureOfTheToggleStateFromTheStartAndOnEveryChange) {
    for (const bool startOn : {true, false}) {
        Switch s(startOn);
        EXPECT_TRUE(s.Shows(startOn)) << "starting " << startOn;
        // Starts with the opposite state, so each of the three steps is a real change: from on it
        // goes off, on, off.
        for (const bool next : {!startOn, startOn, !startOn}) {
            s.toggle->SetIsOn(next);
            EXPECT_TRUE(s.Shows(next)) << "starting " << startOn << ", now " << next;
        }
    }
}

TEST(SettingToggle, WithoutAToggleItSaysSoAndLeavesThePicturesAlone) {
    // Must exist before the Switch, whose constructor activates the node and so brings the
    // warning.
    Engine::LogRecorder log;
    Switch s(true, false);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no toggle"));
    EXPECT_TRUE(s.on->ActiveSelf());
    EXPECT_TRUE(s.off->ActiveSelf());
}

}  // namespace
