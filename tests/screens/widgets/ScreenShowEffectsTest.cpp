// Fades and tweens that play as a screen is shown, covered and uncovered.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "screens/tips/Black.h"
#include "screens/widgets/ScreenShowEffects.h"
#include "ui_framework/effects/TransformTweeners.h"

namespace {

// Holds a black fader and a separate screen in one world. The fade effect is put on the screen and
// is never handed the fader, yet the tests see its result on the fader's node.
struct ScreenWithFader {
    Engine::World world;
    Engine::Node* fader = Engine::Node::Create("Black");
    Engine::CanvasGroup* group = fader->AddComponent<Engine::CanvasGroup>();
    Engine::Node* screen = Engine::Node::Create("MainBoard");

    ScreenWithFader() {
        fader->AddComponent<UI::Black>()->CanvasGroup = group;
        world.Step(1.0f / 60);  // the fader hides itself until asked
    }
    bool Fading() const { return fader->ActiveSelf(); }
};

// The two resumes differ in the flag given to OnUIResume: false after an overlay closed, true
// after the screen had been covered.
enum class Moment { Shown, ResumedFromOverlay, ResumedFromCover };

struct FadeCase {
    const char* name;
    bool onlyOnResume;
    Moment moment;
    bool fades;
};

// GoogleTest finds this by its name and prints the case name in failures instead of the raw bytes
// of the struct.
void PrintTo(const FadeCase& c, std::ostream* out) { *out << c.name; }

class FadeMoments : public ::testing::TestWithParam<FadeCase> {};

TEST_P(FadeMoments, FadesFromBlackOnlyWhenItShould) {
    const FadeCase& c = GetParam();
    ScreenWithFader f;
    auto* fade = f.screen->AddComponent<UI::UIFadeIn>();
    fade->onlyOnResume = c.onlyOnResume;
    // Makes sure the fader is down beforehand, so a fade seen after the switch was started by that
    // one call.
    ASSERT_FALSE(f.Fading());

    switch (c.moment) {
        case Moment::Shown:
            fade->OnUIShow({});
            break;
        case Moment::ResumedFromOverlay:
            fade->OnUIResume(false);
            break;
        case Moment::ResumedFromCover:
            fade->OnUIResume(true);
            break;
    }
    EXPECT_EQ(f.Fading(), c.fades);
    // Cases without a fade end here; alpha and timing matter only once a fade has started.
    if (!c.fades) return;
    EXPECT_FLOAT_EQ(f.group->GetAlpha(), 1);
    // 35 frames of 1/60 s are about 0.58 s, a little past the half second the fade may last.
    for (int i = 0; i < 35; ++i) f.world.Step(1.0f / 60);
    EXPECT_FALSE(f.Fading()) << "gone after half a second";
    EXPECT_FLOAT_EQ(f.group->GetAlpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    UIFadeIn, FadeMoments,
    ::testing::Values(
        FadeCase{"ShownFades", false, Moment::Shown, true},
        FadeCase{"ShownWithOnlyOnResumeDoesNot", true, Moment::Shown, false},
        FadeCase{"OverlayClosedDoesNot", false, Moment::ResumedFromOverlay, false},
        FadeCase{"OverlayClosedWithOnlyOnResumeDoesNot", true, Moment::ResumedFromOverlay, false},
        FadeCase{"UncoveredFades", false, Moment::ResumedFromCover, true},
        FadeCase{"UncoveredWithOnlyOnResumeFades", true, Moment::ResumedFromCover, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TweenOnUIShow, ReplaysEveryTweenerOfItsObjectFromTheStart) {
    ScreenWithFader f;
    auto* pop = f.screen->AddComponent<UI::TweenScale>();
    pop->from = {0.5f, 0.5f, 0.5f};
    pop->duration = 0.2f;
    auto* slide = f.screen->AddComponent<UI::TweenPosition>();
    slide->from = {0, -100, 0};
    slide->duration = 0.2f;
    auto* show = f.screen->AddComponent<UI::TweenOnUIShow>();
    // Twenty frames are about 0.33 s, longer than both 0.2 s tweens. They first run out on their
    // own, so what follows proves a restart and not a first run.
    for (int i = 0; i < 20; ++i) f.world.Step(1.0f / 60);
    ASSERT_FALSE(pop->Enabled());

    show->OnUIShow({});
    // Checked before any further step: OnUIShow itself must put the start values back, or the
    // screen would flash at its final place for a frame.
    EXPECT_FLOAT_EQ(f.screen->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(f.screen->LocalPosition().y, -100);
    // Six frames are 0.1 s, half of 0.2 s, so the scale is 0.5 + (1 - 0.5) * 0.5 = 0.75. The
    // tolerance allows for adding up 1/60 in floats.
    for (int i = 0; i < 6; ++i) f.world.Step(1.0f / 60);
    EXPECT_NEAR(f.screen->LocalScale().x, 0.75f, 1e-4f) << "half way";
    for (int i = 0; i < 20; ++i) f.world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(f.screen->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(f.screen->LocalPosition().y, 0);
}

}  // namespace
