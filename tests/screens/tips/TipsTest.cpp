// Toasts, the busy indicator and the fader on the packaged templates, stepped frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/World.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/UiTypes.h"
#include "net/resources/UResources.h"
#include "screens/home/HomeTypes.h"
#include "screens/home/ModMenu.h"
#include "screens/tips/Black.h"
#include "screens/tips/CommonTip.h"
#include "screens/tips/TipTypes.h"
#include "screens/tips/WaitTip.h"
#include "tests/client/support/ClientFixture.h"
#include "tests/client/support/PackagedUi.h"

namespace {

// Twenty frames a second; timing checks can be no finer than this step.
constexpr float FRAME = 0.05f;

using TestSupport::SourceFile;

// Builds just what the tips need: three templates in the test's content folder, the packaged
// sprites, and a hand-made canvas carrying ModTip, under which the derived fixtures hang their own
// nodes.
class TipsTest : public TestSupport::ClientFixture {
protected:
    TipsTest() {
        static const bool registered = [] {
            Engine::RegisterEngineTypes();
            Engine::RegisterUiTypes();
            UI::RegisterHomeTypes();
            UI::RegisterTipTypes();
            return true;
        }();
        (void)registered;
        // A test that shows a tip from another template has to add it to this list.
        for (const char* name :
             {"UI/CommonTip.json", "UI/AlphaBGBlock.json", "UI/WaitingDialog.json"})
            content.Write(name, SourceFile(std::string("content/") + name));
        TestSupport::UsePackagedSprites(content.Path());
        StartClient();
        Engine::Node* root = Engine::Node::Create("ModTip");
        root->AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<UI::ModTip>();
    }
    // The resolver is process-wide and would otherwise outlast this test's content folder.
    ~TipsTest() override { Engine::SpriteLookup::SetResolver(nullptr); }

    // Steps whole frames until `seconds` of unscaled time have passed.
    void Advance(double seconds) {
        // With FRAME at 0.05, Advance(0.3) runs six frames.
        for (double passed = 0; passed < seconds - 1e-6; passed += FRAME) Step(1, FRAME);
    }

    // Frames still run at scale 0 but game time stands still, so whatever moves on is driven by
    // unscaled time.
    void PauseGame() { world->Time().SetTimeScale(0); }
};

// The toast's timing must not depend on the game's time scale: a paused game still shows tips.
class ToastTiming : public TipsTest, public ::testing::WithParamInterface<float> {};

// The checks fall at 0.3, 1.5 and 2.1 s of real time. A toast on game time would fail both other
// scales: at 0 it would never fade in, and at 3 it would have seen 4.5 s by the second check and
// be gone.
TEST_P(ToastTiming, FadesInHoldsAndHidesOnRealTime) {
    world->Time().SetTimeScale(GetParam());
    UI::CommonTip::Show("Saved");
    UI::CommonTip* tip = UI::CommonTip::Ins();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Content->GetText(), "Saved");
    Advance(0.3);
    EXPECT_FLOAT_EQ(tip->CanvasGroup->GetAlpha(), 1) << "faded in after 0.2 s";
    Advance(1.2);
    EXPECT_TRUE(tip->GetNode()->ActiveSelf()) << "still held at 1.5 s";
    Advance(0.6);
    EXPECT_FALSE(tip->GetNode()->ActiveSelf()) << "gone after 2 s";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ToastTiming, ::testing::Values(1.0f, 0.0f, 3.0f));

TEST_F(TipsTest, ASecondToastReplacesTheFirstAndRestartsTheTiming) {
    PauseGame();
    UI::CommonTip::Show("First");
    Advance(0.5);
    UI::CommonTip::Show("Second");
    UI::CommonTip* tip = UI::CommonTip::Ins();
    EXPECT_EQ(tip->Content->GetText(), "Second");
    // Read before any frame is stepped, so Show itself must reset the alpha.
    EXPECT_FLOAT_EQ(tip->CanvasGroup->GetAlpha(), 0) << "the new toast fades in from clear";
    // This is 2.3 s after the first toast but only 1.8 s into the second, so the node stays active
    // only if the timing restarted. The next 0.3 s takes the second past its own two seconds.
    Advance(1.8);
    EXPECT_TRUE(tip->GetNode()->ActiveSelf())
        << "the first toast's timing would have hidden it by now";
    Advance(0.3);
    EXPECT_FALSE(tip->GetNode()->ActiveSelf());
}

class WaitTipTest : public TipsTest {
protected:
    WaitTipTest() {
        Engine::Node* node = Engine::Node::Create("WaitTip");
        node->SetParent(UI::ModTip::Ins()->GetNode());
        node->AddComponent<Engine::RectTransform>();
        auto* group = node->AddComponent<Engine::CanvasGroup>();
        group->SetAlpha(0);
        // The group is assigned before the step below, so the component has it in its first frame.
        node->AddComponent<UI::WaitTip>()->CanvasGroup = group;
        Step(1, FRAME);
        wait = UI::WaitTip::Ins();
    }
    bool Visible() const {
        // An active node that is still fully clear counts as not visible.
        return wait->GetNode()->ActiveSelf() && wait->CanvasGroup->GetAlpha() > 0;
    }
    UI::WaitTip* wait = nullptr;
};

TEST_F(WaitTipTest, AppearsOnlyAfterASecondOfRealTime) {
    ASSERT_FALSE(wait->GetNode()->ActiveSelf()) << "hidden at creation";
    PauseGame();
    UI::WaitTip::Show();
    Advance(0.9);
    EXPECT_FALSE(Visible());
    // Now 1.2 s after Show: the delay has passed and the fade must be complete.
    Advance(0.3);
    EXPECT_FLOAT_EQ(wait->CanvasGroup->GetAlpha(), 1);
}

TEST_F(WaitTipTest, AShortWaitNeverShowsAndHidingClears) {
    UI::WaitTip::Show();
    Advance(0.5);
    UI::WaitTip::Hide();
    // Reaches 1.5 s after Show, well past the one-second delay, so a Hide that left the pending
    // appearance running would be caught here.
    Advance(1.0);
    EXPECT_FALSE(Visible());
    UI::WaitTip::Show();
    Advance(1.2);
    ASSERT_TRUE(Visible());
    UI::WaitTip::Hide();
    // No frame runs between Hide and this check, so the alpha must drop at once and not fade.
    EXPECT_FLOAT_EQ(wait->CanvasGroup->GetAlpha(), 0) << "the next wait starts from clear";
}

class BlackTest : public TipsTest {
protected:
    BlackTest() {
        // Built as the first scene builds its fader; "UI/AlphaBGBlock" is the dialogs' backdrop.
        Engine::Node* fader = Engine::Node::Create("Black", UI::ModTip::Ins()->GetNode());
        fader->AddComponent<Engine::RectTransform>();
        auto* group = fader->AddComponent<Engine::CanvasGroup>();
        fader->AddComponent<UI::Black>()->CanvasGroup = group;
        Step(1, FRAME);
        black = UI::Black::Ins();
    }
    UI::Black* black = nullptr;
    // Each callback's name with the game time at which it ran, in call order.
    std::vector<std::pair<std::string, double>> calls;
    void Note(const char* what) { calls.emplace_back(what, world->Time().Time()); }
};

TEST_F(BlackTest, FadeOutInCallsBackAtHalfAndAtTheEnd) {
    ASSERT_NE(black, nullptr);
    ASSERT_FALSE(black->GetNode()->ActiveSelf()) << "hidden at creation";
    const double start = world->Time().Time();
    // The one second covers both halves: "out" is due at 0.5 s and "in" at 1.0 s.
    UI::Black::FadeOutIn(
        1, [this] { Note("out"); }, [this] { Note("in"); });
    EXPECT_TRUE(black->GetNode()->ActiveSelf());
    Advance(1.2);
    // Asserted, since both entries are indexed below.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "out");
    // Callbacks run on frame boundaries, so one may come up to a frame off; the extra millisecond
    // absorbs rounding.
    EXPECT_NEAR(calls[0].second - start, 0.5, FRAME + 1e-3);
    EXPECT_EQ(calls[1].first, "in");
    EXPECT_NEAR(calls[1].second - start, 1.0, FRAME + 1e-3);
    EXPECT_FALSE(black->GetNode()->ActiveSelf());
}

TEST_F(BlackTest, FadeInFollowsGameTimeAndTakesNoCallback) {
    PauseGame();
    UI::Black::FadeIn(0.5);
    // Twice the length of the fade, so one running on real time would have finished and failed the
    // alpha check.
    Advance(1);
    EXPECT_FLOAT_EQ(black->CanvasGroup->GetAlpha(), 1) << "a paused game holds the fade";
    world->Time().SetTimeScale(1);
    // The full 0.5 s is still to run once time moves again, and 0.6 s leaves two frames to spare.
    Advance(0.6);
    EXPECT_FALSE(black->GetNode()->ActiveSelf());
}

}  // namespace
