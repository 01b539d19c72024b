// Single-instance screens and typed show arguments.
#include "tests/ui_framework/support/StackFixture.h"

namespace {

using TestSupport::LevelProbe;
using TestSupport::StackFixture;

// Shows level screens through the menu's stack and checks the static Ins handle and the typed
// arguments given at show. A show returns its group, and ProbeOf takes the probe from the group's
// first item, so the group must hold a loaded screen. Ins moves on with each new show, stays put
// when another screen covers it or an older one closes, and becomes null when its own screen
// closes.
LevelProbe* ProbeOf(const KUI::UIGroupRef& group) {
    return group->Items()[0].Instance->GetComponent<LevelProbe>();
}

TEST_F(StackFixture, InsIsTheScreenShownLastAndNotClosed) {
    KUI::UIGroupRef first = menu->Cover({"UI/Level"}, false, {1, std::string("one"), 1.5});
    EXPECT_EQ(LevelProbe::Ins(), ProbeOf(first));

    menu->Cover({"UI/A"});
    EXPECT_EQ(LevelProbe::Ins(), ProbeOf(first)) << "covering keeps Ins";

    KUI::UIGroupRef second = menu->Overlay({"UI/Level"}, {2, std::string("two"), 2.0f});
    EXPECT_EQ(LevelProbe::Ins(), ProbeOf(second));

    // Closing the first (from below) leaves Ins on the second; closing the second clears it.
    ProbeOf(first)->OnUIClose();
    EXPECT_EQ(LevelProbe::Ins(), ProbeOf(second));
    menu->Back(false);
    EXPECT_EQ(LevelProbe::Ins(), nullptr);
}

TEST_F(StackFixture, TypedShowArgumentsFollowTheShowCallback) {
    // A plain string literal is accepted for the text argument, as std::string is elsewhere.
    KUI::UIGroupRef group = menu->Overlay({"UI/Level"}, {7, "seven", 0.5});
    const LevelProbe& probe = *ProbeOf(group);
    EXPECT_EQ(probe.level, 7);
    EXPECT_EQ(probe.title, "seven");
    EXPECT_FLOAT_EQ(probe.speed, 0.5f);
    EXPECT_EQ(TestSupport::Journal(), (std::vector<std::string>{"level args"}));
}

TEST_F(StackFixture, MismatchedShowArgumentsAreLoggedAndSkipped) {
    struct Mismatch {
        const char* name;
        KUI::UIArgs args;
        const char* message;
    };
    const Mismatch cases[] = {
        {"too few", {7, std::string("seven")}, "2 arguments given, 3 expected"},
        {"none", {}, "0 arguments given, 3 expected"},
        {"wrong type", {std::string("seven"), std::string("seven"), 0.5}, "argument 0"},
        {"fraction for a text", {7, 0.5, 0.5}, "argument 1"},
    };
    for (const Mismatch& mismatch : cases) {
        SCOPED_TRACE(mismatch.name);
        KUI::UIGroupRef group = menu->Overlay({"UI/Level"}, mismatch.args);
        // Nothing is applied in part: in the last case argument 0 is a valid 7, yet level stays 0.
        EXPECT_EQ(ProbeOf(group)->level, 0);
        EXPECT_EQ(LevelProbe::Ins(), ProbeOf(group)) << "OnUIShow still ran";
        // The log is not cleared between cases, so each case needs a message of its own to prove
        // anything.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, mismatch.message));
        menu->Back(true);
    }
}

}  // namespace
