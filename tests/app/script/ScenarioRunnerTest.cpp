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
#include "foundation/json/Json.h"
#include "foundation/save/CacheFile.h"
#include "foundation/time/DateFormat.h"
#include "foundation/time/WallClock.h"
#include "tests/foundation/support/TempFolder.h"

namespace App::Script {
namespace {

using namespace KPlugin::Data::Json;

class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() {
        Engine::Application::Reset();
        CacheFile::SetRootDir(folder.Path());
    }
    ~ScenarioRunnerTest() override {
        CacheFile::SetRootDir({});
        Engine::Application::Reset();
    }

    // Plays the script; returns the frames the loop ran (at most 1000).
    std::int64_t Play(std::string_view script) {
        runner.emplace(ParseScenario(script), loop);
        loop.SetScenario(&*runner);
        loop.SetFrameLimit(1000);
        return loop.Run();
    }

    static Options Headless() {
        Options options;
        options.headless = true;
        options.windowWidth = 90;
        options.windowHeight = 160;
        return options;
    }

    TestSupport::TempFolder folder;
    Engine::World world;
    std::unique_ptr<Display> display = OpenDisplay(Headless());
    FramePainter painter{display->Renderer()};
    std::ostringstream out;
    FrameLoop loop{world, *display, painter, out};
    std::optional<ScenarioRunner> runner;
};

TEST_F(ScenarioRunnerTest, WaitsCountFramesOrUnscaledSeconds) {
    world.Time().SetTimeScale(0);  // waits do not stop with game time
    const std::vector<std::pair<std::string, std::int64_t>> cases{
        {R"([{"do": "quit"}])", 0},
        {R"([{"do": "wait", "frames": 0}, {"do": "quit"}])", 0},
        {R"([{"do": "wait", "frames": 5}, {"do": "quit"}])", 5},
        {R"([{"do": "wait", "frames": 2}, {"do": "wait", "frames": 3}, {"do": "quit"}])", 5},
        {R"([{"do": "wait", "seconds": 0.5}, {"do": "quit"}])", 30},
    };
    std::int64_t before = 0;
    for (const auto& [script, frames] : cases) {
        Engine::Application::Reset();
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
    EXPECT_EQ(world.Time().FrameCount(), 1000);
}

TEST_F(ScenarioRunnerTest, DumpsTheTreeOfANodeWithInactiveChildrenAndTheRoots) {
    Engine::Node* board = Engine::Node::Create("Board", nullptr);
    Engine::Node::Create("Bottle", board)->SetActive(false);
    Engine::Node::Create("Hidden", nullptr)->SetActive(false);
    const std::filesystem::path tree = folder / "tree.json";
    Play(R"([{"do": "dump", "what": "node", "node": "Board", "file": ")" + tree.string() +
         R"("}, {"do": "dump", "what": "screens"}, {"do": "quit"}])");
    ASSERT_FALSE(runner->Failed()) << runner->Failure();

    const JRef<JObject> dumped = JObject::Parse(folder.Read("tree.json"));
    EXPECT_EQ(dumped->Get("name")->AsString(), "Board");
    EXPECT_EQ(dumped->Get("children.0.name")->AsString(), "Bottle");
    EXPECT_FALSE(dumped->Get("children.0.active")->AsBool());

    const JRef<JObject> screens = JObject::Parse(out.str());
    EXPECT_EQ(screens->Get("roots.0.name")->AsString(), "Board");
    EXPECT_EQ(screens->Get("roots.1.name")->AsString(), "Hidden");
    EXPECT_FALSE(screens->Get("roots.1.active")->AsBool());
    EXPECT_EQ(screens->Get("persistent")->Count(), 0);
}

TEST_F(ScenarioRunnerTest, DumpsTheSaveDocumentAsStoredOrEmpty) {
    Play(R"([{"do": "dump", "what": "save"}, {"do": "quit"}])");
    EXPECT_EQ(out.str(), "{}\n");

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
    EXPECT_EQ(clock.UnixSeconds(), 1773451800 + 2);
    EXPECT_EQ(KPlugin::Time::FormatDateTime(clock.LocalNow(), "yyyy-MM-dd HH:mm:ss"), "2026-03-14 09:30:02");

    runner.reset();
    EXPECT_GE(KPlugin::Time::WallClock::Current().UnixSeconds(), systemNow) << "the system clock is back";
}

TEST_F(ScenarioRunnerTest, AFailingStepEndsTheRunAndSaysWhichAndWhy) {
    const std::int64_t frames = Play(R"([{"do": "wait", "frames": 1},
                                         {"do": "dump", "what": "node", "node": "Nope"},
                                         {"do": "quit"}])");
    EXPECT_EQ(frames, 1);
    ASSERT_TRUE(runner->Failed());
    EXPECT_EQ(runner->Failure(), "step 2 (dump): no node at \"Nope\"");
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_FALSE(runner->Finished());
}

}  // namespace
}  // namespace App::Script
