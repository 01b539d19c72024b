// Sprite-frame animations and particle emitters: timing, endings, and draws that repeat under a
// seed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/AnimatorCheckEnd.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;

// A stage with one picture that plays four frames at 10 per second, so a frame lasts 0.1 s and a
// whole pass 0.4 s. The step lengths and counts in the tests below are derived from these two
// numbers.
struct AnimationStage : UiStage {
    Node* canvas = RootCanvas("Canvas")->GetNode();
    UiImage* image = Picture(canvas, "Coin", {0, 0, 50, 50});
    SpriteAnimation* animation = nullptr;
    int finished = 0;

    explicit AnimationStage(bool loop) {
        // The node stays inactive while the component is added and set up, so that playing begins
        // at the last line of the constructor with the frames, rate and loop flag already in
        // place.
        image->GetNode()->SetActive(false);
        animation = image->GetNode()->AddComponent<SpriteAnimation>();
        std::vector<std::shared_ptr<const Sprite>> frames;
        for (int i = 0; i < 4; ++i)
            frames.push_back(WholeSprite("coin_" + std::to_string(i), TextureId{1}, {8, 8}));
        animation->SetFrames(frames);
        animation->SetFramesPerSecond(10);
        animation->SetLoop(loop);
        // The listener holds a pointer to this stage, so a stage must stay where it was built and
        // not be copied or moved.
        animation->onFinished.AddListener([this] { ++finished; });
        image->GetNode()->SetActive(true);
    }
    std::string Shown() const { return image->SpriteName(); }
};

TEST(SpriteAnimation, ShowsEachFrameInTurnAndLoops) {
    AnimationStage s(true);
    // The first frame is on the picture as soon as the node is active, before the world has
    // stepped.
    EXPECT_EQ(s.Shown(), "coin_0");
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        s.world.Step(0.1f);
        shown.push_back(s.Shown());
    }
    // Each step lasts exactly one frame, so the fourth step passes 0.4 s and wraps to coin_0.
    EXPECT_EQ(shown, (std::vector<std::string>{"coin_1", "coin_2", "coin_3", "coin_0", "coin_1",
                                               "coin_2"}));
    // Wrapping round is not an ending: a looping animation passes its last frame without calling
    // onFinished.
    EXPECT_EQ(s.finished, 0);
}

TEST(SpriteAnimation, OnceItKeepsTheLastFrameAndSaysSoOnce) {
    AnimationStage s(false);
    // Three steps reach 0.3 s, where the last frame has only just appeared.
    for (int i = 0; i < 3; ++i) s.world.Step(0.1f);
    EXPECT_EQ(s.Shown(), "coin_3");
    EXPECT_EQ(s.finished, 0);  // the last frame still has its time to show
    // This step completes the pass at 0.4 s and ends the animation. The next one shows that a
    // stopped animation neither wraps nor reports again.
    s.world.Step(0.1f);
    s.world.Step(0.1f);
    EXPECT_EQ(s.Shown(), "coin_3");
    EXPECT_EQ(s.finished, 1);
    EXPECT_FALSE(s.animation->IsPlaying());
}

// Frames of 0.02 s cross the 90% mark before the wrap, frames of 0.05 s only wrap: either way one
// report per pass, and a finished animation is reported once.
TEST(AnimatorCheckEnd, ReportsTheEndOncePerPass) {
    for (const float frame : {0.02f, 0.05f}) {
        for (const bool loop : {true, false}) {
            SCOPED_TRACE(testing::Message() << frame << (loop ? " looping" : " once"));
            AnimationStage s(loop);
            auto* check = s.image->GetNode()->AddComponent<AnimatorCheckEnd>();
            int reports = 0;
            check->OnAnimatorStateEnd = [&](SpriteAnimation& ended) {
                EXPECT_EQ(&ended, s.animation);
                ++reports;
            };
            // 0.4 / 0.02 gives 20 frames and 0.4 / 0.05 gives 8. The quotient is rounded because
            // float division may land just below the whole number, and a plain cast would then
            // lose a frame.
            const int framesPerPass = static_cast<int>(std::lround(0.4f / frame));
            // Two passes and two spare frames make 42 steps (0.84 s) or 18 steps (0.9 s). That is
            // surely past the second end, yet well before the 90% mark of a third pass at 1.16 s.
            for (int i = 0; i < 2 * framesPerPass + 2; ++i) s.world.Step(frame);
            EXPECT_EQ(reports, loop ? 2 : 1);
        }
    }
}

TEST(SpriteAnimation, FollowsGameTimeUnlessToldOtherwise) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "game time");
        AnimationStage s(true);
        s.animation->SetIgnoreTimeScale(unscaled);
        // At scale 0 game time stands still, so only an animation that ignores the scale can reach
        // its second frame in this step.
        s.world.Time().SetTimeScale(0);
        s.world.Step(0.1f);
        EXPECT_EQ(s.Shown(), unscaled ? "coin_1" : "coin_0");
    }
}

// A stage with one emitter, left inactive so that a test can seed the random numbers first and
// then start the effect by activating the node.
struct Burst : UiStage {
    Node* canvas = RootCanvas("Canvas")->GetNode();
    ParticleEmitter* emitter = nullptr;

    Burst() {
        Node* node = Panel(canvas, "Sparkles", {100, 100, 40, 40});
        node->SetActive(false);
        emitter = node->AddComponent<ParticleEmitter>();
        ParticleSettings& settings = emitter->Settings();
        // The burst gives 5 particles and the rate 20 x 0.5 s = 10 more. That makes 15 in all,
        // more than maxParticles allows, so the cap of 12 is reached too.
        settings.burst = 5;
        settings.emissionRate = 20;
        settings.duration = 0.5f;
        settings.loop = false;
        // Even the shortest life outlasts the 0.5 s of emission, so no particle dies while the
        // counts are being checked.
        settings.lifetime = {1, 1.2f};
        settings.speed = {50, 150};
        settings.gravity = {0, -100};
        settings.maxParticles = 12;
    }
    // Every vertex the emitter draws, in canvas pixels.
    std::vector<Point> Drawn() {
        HeadlessRenderer renderer;
        UiRenderer ui(renderer, nullptr);
        std::vector<Point> points;
        for (const Vertex& v : ui.Build(world).Vertices()) points.push_back(v.position);
        return points;
    }
};

TEST(ParticleEmitter, ASeedRepeatsTheWholeEffect) {
    std::vector<std::vector<Point>> runs;
    for (int run = 0; run < 2; ++run) {
        // Seeding again before each run puts the generator back to the same start. Without it the
        // second run would go on from where the first left off.
        Random::Seed(42);
        Burst b;
        b.emitter->GetNode()->SetActive(true);
        for (int i = 0; i < 10; ++i) b.world.Step(0.05f);
        runs.push_back(b.Drawn());
    }
    // Two empty lists would compare equal, so the effect must be shown to draw something first.
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(ParticleEmitter, EmitsABurstThenAtItsRateUntilTheEndAndDrainsAway) {
    Random::Seed(7);
    Burst b;
    b.emitter->GetNode()->SetActive(true);
    // The burst comes with activation and needs no step.
    EXPECT_EQ(b.emitter->ParticleCount(), 5u);
    EXPECT_EQ(b.Drawn().size(), 20u);  // four corners each
    b.world.Step(0.25f);
    // A quarter of a second at 20 per second adds 5 to the burst.
    EXPECT_EQ(b.emitter->ParticleCount(), 10u);
    b.world.Step(0.25f);
    // The rate would bring five more; the cap allows two.
    EXPECT_EQ(b.emitter->ParticleCount(), 12u);
    EXPECT_FALSE(b.emitter->IsEmitting());
    // Two seconds exceed the longest life of 1.2 s, so the particles emitted last are gone as
    // well.
    b.world.Step(2.0f);
    EXPECT_TRUE(b.emitter->IsFinished());
    EXPECT_TRUE(b.Drawn().empty());
}

}  // namespace
