// The built executable, run headless with a fresh data folder as CI and players run it.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "tests/app/support/GameProcess.h"
#include "tests/foundation/support/TempFolder.h"

namespace {

using TestSupport::GameResult;
using TestSupport::RunGame;

// The tests build their command line with Headless, put any script on disk with Script and hand
// both to the game. Every test gets a new temporary folder, so no save or screenshot carries over
// from another.
class GameExecutableTest : public ::testing::Test {
protected:
    // The game's data goes into a subfolder that the fixture does not create itself, apart from
    // the scripts and screenshots beside it. Extra arguments follow the fixed ones.
    std::vector<std::string> Headless(std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments{"--headless", "--data-dir", (data / "data").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
    // Writes the file at once and returns its path. A second call with the same name replaces the
    // first script, so scripts that must exist together need different names.
    std::string Script(const std::string& json, const std::string& name = "script.json") const {
        data.Write(name, json);
        return (data / name).string();
    }

    TestSupport::TempFolder data;
};

TEST_F(GameExecutableTest, HelpVersionAndMistakesOnTheCommandLine) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string out;
        std::string err;
    };
    // An empty out or err here means "not checked", because find("") succeeds at position 0 of any
    // text. The other texts need only appear somewhere in the output.
    const std::vector<Case> cases{
        {{"--help"}, 0, "--screenshot FILE", ""},
        {{"--version"}, 0, "ballsort " BALLSORT_TEST_VERSION "\n", ""},
        {{"--nonsense"}, 2, "", "ballsort: unknown option \"--nonsense\""},
        {{"--frames", "many"}, 2, "", "--frames wants a whole number"},
        {{"--headless", "--script", "/no/such/script.json"}, 2, "", "cannot read the script"},
    };
    for (const Case& c : cases) {
        const GameResult result = RunGame(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments[0] << result.err;
        EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    }
}

// Steps are counted from 1, so the dump after the wait is step 2.
TEST_F(GameExecutableTest, AFailingStepSaysWhichAndWhyAndExitsWithOne) {
    const std::string script = Script(
        R"([{"do": "wait", "frames": 2}, {"do": "dump", "what": "node", "node": "No/Such"}])");
    const GameResult result = RunGame(Headless({"--script", script}));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("script.json: step 2 (dump): no node at \"No/Such\""),
              std::string::npos)
        << result.err;
}

TEST_F(GameExecutableTest, AMalformedStepIsRefusedBeforeTheGameStarts) {
    // The bad step stands behind a quit on purpose: if steps were checked only as they were
    // played, the quit would end the run before the bad one was seen.
    const std::string script = Script(R"([{"do": "quit"}, {"do": "wait", "frames": -1}])");
    const GameResult result =
        RunGame(Headless({"--script", script, "--screenshot", (data / "shot.png").string()}));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("step 2 (wait): \"frames\" must be a whole number"),
              std::string::npos)
        << result.err;
    // The run asked for a final screenshot, so its absence shows that the game was not played to a
    // normal end.
    EXPECT_FALSE(std::filesystem::exists(data / "shot.png"));
}

TEST_F(GameExecutableTest, PlacesAndScriptsItCannotUseAreRefusedBeforeTheGameStarts) {
    // An empty regular file stands in the way twice below: first as the data folder itself, then
    // as the parent of one that would have to be created.
    data.Write("a-file", "");
    const std::string file = (data / "a-file").string();
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    };
    const std::vector<Case> cases{
        {{"--headless", "--frames", "1", "--data-dir", file},
         2,
         "ballsort: --data-dir " + file + " is not a folder"},
        {{"--headless", "--frames", "1", "--data-dir", file + "/saves"},
         2,
         "--data-dir " + file + "/saves cannot be made: "},
        {Headless({"--screenshot", (data / "no-such" / "shot.png").string()}), 2,
         "--screenshot " + (data / "no-such" / "shot.png").string() + " cannot be written"},
        {Headless({"--screenshot", data.Path().string()}), 2, "is a folder, not a file"},
        {Headless({"--window", "320x480", "--script",
                   Script(R"([{"do": "wait", "frames": 1}, {"do": "tap", "point": [320, 5]}])")}),
         1, "step 2 (tap): \"point\" [320, 5] is outside the 320x480 window"},
        {Headless({"--script", Script("[{\"do\": \"quit\"}]\n]", "trailing.json")}), 1,
         "the script has more after its list of steps (line 2, column 1)"},
    };
    for (const Case& c : cases) {
        const GameResult result = RunGame(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.err << "\n" << result.err;
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
        // Unlike the table of command-line mistakes, this wants the output to be exactly empty, as
        // the sign that the game never started.
        EXPECT_EQ(result.out, "") << "the game started: " << c.err;
    }
}

TEST_F(GameExecutableTest, AScriptSavedWithAByteOrderMarkPlays) {
    const std::filesystem::path shot = data / "shot.png";
    // The three escaped bytes are the UTF-8 byte order mark. A hex escape runs on through every
    // hex digit after it, and the "[" ends the last one. The screenshot proves that the steps were
    // played and not just accepted.
    const GameResult result =
        RunGame(Headless({"--script", Script("\xEF\xBB\xBF[{\"do\": \"screenshot\", \"file\": \"" +
                                             shot.string() + "\"}, {\"do\": \"quit\"}]")}));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(GameExecutableTest, SignalsEndTheGameCleanly) {
    // File names carry the signal's number, so the second round cannot take the first round's dump
    // or screenshot for its own.
    for (int signal : {SIGINT, SIGTERM}) {
        const std::filesystem::path shot = data / ("after-" + std::to_string(signal) + ".png");
        // The game says it is running by writing a dump after its first frame; a signal sent
        // before that could land before the handlers exist, which is not what this test is about.
        const std::filesystem::path running =
            data / ("running-" + std::to_string(signal) + ".json");
        // The list has no quit step, so ending the run is left to the signal.
        const std::string script =
            Script(R"([{"do": "wait", "frames": 1}, {"do": "dump", "what": "screens", "file": ")" +
                   running.string() + R"("}])");
        // Started as a process object instead of through RunGame, because the signal has to be
        // sent while the game is still running.
        TestSupport::GameProcess game(
            Headless({"--script", script, "--screenshot", shot.string()}));
        // Looks for the dump up to 600 times, 50 ms apart, which makes the 30 s named in the
        // message below, and goes on as soon as the file exists.
        for (int waited = 0; waited < 600 && !std::filesystem::exists(running); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(std::filesystem::exists(running))
            << "the game did not reach its first frame in 30 s";
        game.SendSignal(signal);
        const GameResult result = game.Wait();
        // Left to their default action, both signals would kill the process, so an exit code of 0
        // shows that the game handled them.
        EXPECT_EQ(result.exitCode, 0) << "signal " << signal << ": " << result.err;
        EXPECT_TRUE(std::filesystem::exists(shot))
            << "the game ended through its own quit, screenshot and all";
    }
}

}  // namespace
