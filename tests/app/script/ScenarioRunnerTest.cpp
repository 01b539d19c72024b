// Scenarios played in-process against the real frame loop on the offscreen display.
#include "app/script/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/launch/CommandLine.h"
#include "app/launch/Display.h"
#include "app/launch/FrameLoop.h"
#include "app/launch/FramePainter.h"
#include "engine/application/Application.h"
#include "engine/core/Node.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/Button.h"
#include "foundation/json/Json.h"
#include "foundation/save/CacheFile.h"
#include "foundation/time/DateFormat.h"
#include "foundation/time/WallClock.h"
#include "tests/engine/ui/support/UiStage.h"
#include "tests/foundation/support/TempFolder.h"

namespace App::Script {
namespace {

using namespace KPlugin::Data::Json;

// The application state, the canvas surface and the save folder are shared by the whole process,
// so the fixture resets them around each test to keep one script's leftovers from the next.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() {
        Engine::Application::Reset();
        CacheFile::SetRootDir(folder.Path());
    }
    ~ScenarioRunnerTest() override {
        Engine::CanvasSurface::Reset();
        // The temporary folder is a member and goes away only after this body, so the save root
        // stops pointing at it first.
        CacheFile::SetRootDir({});
        Engine::Application::Reset();
    }

    // Plays the script; returns the frames the loop ran (at most 1000).
    std::int64_t Play(std::string_view script) {
        // Replaces the runner of an earlier Play, so one test can play several scripts on the same
        // world. The loop only borrows the runner, which stays in the fixture.
        runner.emplace(ParseScenario(script, display->Size()), loop);
        loop.SetScenario(&*runner);
        // Stops a script that has no quit step, which would otherwise run for ever.
        loop.SetFrameLimit(1000);
        return loop.Run();
    }

    static Options Headless() {
        Options options;
        options.headless = true;
        // Points in the scripts below are pixels of this small display, so they must lie within 90
        // x 160.
        options.windowWidth = 90;
        options.windowHeight = 160;
        return options;
    }

    // The order of these members counts: the painter needs the display, and the loop needs the
    // world, display and painter. The runner comes last and so is destroyed first, while the loop
    // it refers to still exists.
    TestSupport::TempFolder folder;
    Engine::World world;
    std::unique_ptr<Display> display = OpenDisplay(Headless());
    FramePainter painter{display->Renderer(), nullptr};
    std::ostringstream out;
    FrameLoop loop{world, *display, painter, out};
    std::optional<ScenarioRunner> runner;
};

TEST_F(ScenarioRunnerTest, WaitsCountFramesOrUnscaledSeconds) {
    world.Time().SetTimeScale(0);  // waits do not stop with game time
    // Each script is paired with the frames it should take. Half a second is 30 frames, so a
    // headless frame counts as a sixtieth of a second.
    const std::vector<std::pair<std::string, std::int64_t>> cases{
        {R"([{"do": "quit"}])", 0},
        {R"([{"do": "wait", "frames": 0}, {"do": "quit"}])", 0},
        {R"([{"do": "wait", "frames": 5}, {"do": "quit"}])", 5},
        {R"([{"do": "wait", "frames": 2}, {"do": "wait", "frames": 3}, {"do": "quit"}])", 5},
        {R"([{"do": "wait", "seconds": 0.5}, {"do": "quit"}])", 30},
    };
    std::int64_t before = 0;
    for (const auto& [script, frames] : cases) {
        // The script before ended with a quit request, which is cleared so that it does not end
        // this run.
        Engine::Application::Reset();
        // The loop's count carries on from one script to the next. After the first 5 frames the
        // fourth script returns 10, and taking away the earlier 5 leaves its own.
        const std::int64_t ran = Play(script) - before;
        before += ran;
        EXPECT_EQ(ran, frames) << script;
        EXPECT_TRUE(runner->Finished() && !runner->Failed()) << script << runner->Failure();
    }
}

TEST_F(ScenarioRunnerTest, AScriptWithoutQuitLeavesTheGameRunning) {
    Play(R"([{"do": "wait", "frames": 2}])");
    EXPECT_TRUE(runner->Finished());
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    // The script was over after 2 frames; the other frames up to the limit of 1000 ran without it.
    EXPECT_EQ(world.Time().FrameCount(), 1000);
}

TEST_F(ScenarioRunnerTest, DumpsTheTreeOfANodeWithInactiveChildrenAndTheRoots) {
    Engine::Node* board = Engine::Node::Create("Board", nullptr);
    Engine::Node::Create("Bottle", board)->SetActive(false);
    Engine::Node::Create("Hidden", nullptr)->SetActive(false);
    const std::filesystem::path tree = folder / "tree.json";
    // The first dump names a file and goes there. The second names none, so it is written to the
    // stream given to the loop.
    Play(R"([{"do": "dump", "what": "node", "node": "Board", "file": ")" + tree.string() +
         R"("}, {"do": "dump", "what": "screens"}, {"do": "quit"}])");
    ASSERT_FALSE(runner->Failed()) << runner->Failure();

    const JRef<JObject> dumped = JObject::Parse(folder.Read("tree.json"));
    EXPECT_EQ(dumped->Get("name")->AsString(), "Board");
    EXPECT_EQ(dumped->Get("children.0.name")->AsString(), "Bottle");
    EXPECT_FALSE(dumped->Get("children.0.active")->AsBool());

    const JRef<JObject> screens = JObject::Parse(out.str());
    EXPECT_EQ(screens->Get("roots.0.name")->AsString(), "Board");
    // Inactive roots are listed as well, after the ones created before them.
    EXPECT_EQ(screens->Get("roots.1.name")->AsString(), "Hidden");
    EXPECT_FALSE(screens->Get("roots.1.active")->AsBool());
    EXPECT_EQ(screens->Get("persistent")->Count(), 0);
}

TEST_F(ScenarioRunnerTest, DumpsTheSaveDocumentAsStoredOrEmpty) {
    Play(R"([{"do": "dump", "what": "save"}, {"do": "quit"}])");
    EXPECT_EQ(out.str(), "{}\n");

    // Empties the stream, or the second document would follow the first and the text would not be
    // a single JSON object.
    out.str("");
    Engine::Application::Reset();
    folder.Write("SaveData", R"({"ModGame":{"coin":120}})");
    Play(R"([{"do": "dump", "what": "save"}, {"do": "quit"}])");
    EXPECT_EQ(JObject::Parse(out.str())->Get("ModGame.coin")->AsInt(), 120);
}

TEST_F(ScenarioRunnerTest, SetClockRunsOnWithTheGameFromTheGivenTime) {
    const std::int64_t systemNow = KPlugin::Time::WallClock::Current().UnixSeconds();
    Play(R"([{"do": "wait", "frames": 7},
             {"do": "setClock", "time": "2026-03-14T09:30:00+08:00"},
             {"do": "wait", "seconds": 2}, {"do": "quit"}])");
    const KPlugin::Time::WallClock& clock = KPlugin::Time::WallClock::Current();
    // The given time is 1773451800 in Unix seconds, or 01:30 UTC. The 7 frames before setClock add
    // nothing, and the wait after it adds its 2 seconds.
    EXPECT_EQ(clock.UnixSeconds(), 1773451800 + 2);
    EXPECT_EQ(KPlugin::Time::FormatDateTime(clock.LocalNow(), "yyyy-MM-dd HH:mm:ss"),
              "2026-03-14 09:30:02");

    // Destroying the runner is what puts the system clock back, so a test that sets the clock
    // cannot affect later ones.
    runner.reset();
    EXPECT_GE(KPlugin::Time::WallClock::Current().UnixSeconds(), systemNow)
        << "the system clock is back";
}

TEST_F(ScenarioRunnerTest, AFailingStepEndsTheRunAndSaysWhichAndWhy) {
    Engine::Node::Create("Hidden", nullptr)->SetActive(false);
    // Steps are counted from 1 and a wait comes first, so the failing one is step 2. Only the
    // start of the message is compared, which leaves the reason for the failed screenshot open.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"do": "dump", "what": "node", "node": "Nope"})", "step 2 (dump): no node at \"Nope\""},
        {R"({"do": "tap", "node": "Hidden"})", "step 2 (tap): no active node at \"Hidden\""},
        {R"({"do": "screenshot", "file": "/no/such/folder/shot.png"})", "step 2 (screenshot): "},
    };
    for (const auto& [step, says] : cases) {
        Engine::Application::Reset();
        const std::int64_t before = world.Time().FrameCount();
        Play(R"([{"do": "wait", "frames": 1}, )" + step + R"(, {"do": "quit"}])");
        // Only the wait used a frame, so the failing step ended the run before another began.
        EXPECT_EQ(world.Time().FrameCount() - before, 1) << step;
        ASSERT_TRUE(runner->Failed()) << step;
        EXPECT_TRUE(runner->Failure().starts_with(says)) << runner->Failure();
        // The script's own quit step was never reached, so this request comes from the failure.
        EXPECT_TRUE(Engine::Application::IsQuitRequested());
        EXPECT_FALSE(runner->Finished());
    }
}

// Counts the frames in which the Back key went down, as game code asks for it.
class BackKeyWatcher final : public Engine::Behaviour {
public:
    int presses = 0;
    bool held = false;

protected:
    void Update() override {
        const Engine::KeyStates& keys = Engine::EventSystem::Current()->Keys();
        presses += keys.Pressed(Engine::Key::Back) ? 1 : 0;
        // Overwritten in each frame, so after a run it tells how the key stood in the last one.
        held = keys.Held(Engine::Key::Back);
    }
};

TEST_F(ScenarioRunnerTest, TapsAndKeysReachTheGameAsAPlayersWould) {
    // The watcher asks for the current event system in each update, so this has to exist before
    // any frame runs.
    Engine::EventSystem events;
    Engine::Node* canvas = EngineTest::UiStage::RootCanvas("Canvas")->GetNode();
    // The picture covers x 10-50 and y 20-50. The point 30, 35 is its centre, and 80, 150 lies
    // well outside it.
    Engine::UiImage* play = EngineTest::UiStage::Picture(canvas, "Play", {10, 20, 40, 30});
    int clicks = 0;
    play->GetNode()->AddComponent<Engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    auto* watcher = Engine::Node::Create("Keys", nullptr)->AddComponent<BackKeyWatcher>();

    Play(R"([{"do": "tap", "node": "Canvas/Play"}, {"do": "wait", "frames": 1},
             {"do": "tap", "point": [30, 35]},
             {"do": "tap", "point": [80, 150]},
             {"do": "press", "key": "Back"}, {"do": "wait", "frames": 3},
             {"do": "quit"}])");
    ASSERT_FALSE(runner->Failed()) << runner->Failure();
    EXPECT_EQ(clicks, 2) << "one tap by path, one on the button's pixels, none beside it";
    // The key stays down for several frames, but Pressed holds only in the one where it went down,
    // so it counts once.
    EXPECT_EQ(watcher->presses, 1);
    EXPECT_TRUE(watcher->held);

    Engine::Application::Reset();
    // The key is still down from the first script, as the event system outlives the runner that
    // pressed it. This script has only to let it go.
    Play(R"([{"do": "release", "key": "Back"}, {"do": "wait", "frames": 1}, {"do": "quit"}])");
    EXPECT_FALSE(watcher->held);
}

}  // namespace
}  // namespace App::Script
