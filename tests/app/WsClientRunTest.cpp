// The built game run headless with and without the WebSocket client's settings file: switched on,
// it answers the server's calls across a dropped connection; as shipped, no client exists.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "foundation/json/JObject.h"
#include "tests/app/support/GameProcess.h"
#include "tests/app/support/ScenarioScript.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/net/support/WsTestServer.h"

namespace {

using KPlugin::Data::Json::JObject;
using std::chrono::seconds;

// The server lives in the test's own process and the game runs as another, so each wait on the
// game has a time limit.
class WsClientRunTest : public ::testing::Test {
protected:
    std::filesystem::path Data() const { return game.Path() / "data"; }
    void WriteSettings(const std::string& json) const {
        // An output stream does not create folders, so this comes first. The stream below is a
        // temporary that closes at the end of its statement, so the file is complete before a game
        // starts.
        std::filesystem::create_directories(Data());
        std::ofstream(Data() / "ws-client.json") << json;
    }
    // The server asks the game something and waits for its answer to that call.
    JObject* Ask(int id) {
        // Counted before the call is sent, so that the answer is the next frame: with 3 frames so
        // far it waits for 4 and reads index 3. Another frame sent by the game meanwhile would be
        // taken for the answer.
        const std::size_t before = server.Frames().size();
        server.Send(R"({"T":"Req","ID":)" + std::to_string(id) + R"(,"A":"Game.Hello"})");
        if (!server.WaitFrames(before + 1, seconds(20))) return nullptr;
        // The fixture owns the parsed answer and the next Ask replaces it, so a returned pointer
        // must not be used after that.
        answer = JObject::OptParse(server.Frames()[before].text);
        return answer.get();
    }

    TestSupport::TempFolder game;
    NetTest::WsTestServer server;
    KPlugin::Data::Json::JRef<JObject> answer;
};

TEST_F(WsClientRunTest, SwitchedOnTheGameAnswersCallsAcrossADroppedConnection) {
    WriteSettings(R"({"URL": ")" + server.Url() + R"(", "WriteLog": true})");
    // The frame count is far more than the test needs; the game is meant to run until the signal
    // below stops it.
    TestSupport::GameProcess running(
        {"--headless", "--frames", "100000000", "--data-dir", Data().string()});
    ASSERT_TRUE(server.WaitConnections(1, seconds(20)));

    JObject* first = Ask(1);
    ASSERT_NE(first, nullptr);
    // The expected text is parsed and printed again, so its spacing cannot make the two differ.
    EXPECT_EQ(first->ToString(),
              JObject::OptParse(R"({"T":"Resp","ID":1,"E":"RPC请求不支持"})")->ToString());

    server.Drop();
    // The count includes the dropped connection, so 2 means one new connection.
    ASSERT_TRUE(server.WaitConnections(2, seconds(20))) << "the game connects again";
    JObject* second = Ask(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ((*second)["ID"]->AsInt(), 2);

    running.SendSignal(SIGTERM);
    TestSupport::GameResult result = running.Wait(seconds(30));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("[WS] 已连接到服务器"), std::string::npos) << result.out;
}

TEST_F(WsClientRunTest, AsShippedNoClientIsMade) {
    const std::filesystem::path dump = game.Path() / "screens.json";
    const std::filesystem::path script = game.Path() / "script.json";
    std::ofstream(script) << TestSupport::Script(TestSupport::Wait(2) +
                                                 TestSupport::DumpScreens(dump));
    TestSupport::GameResult result = TestSupport::RunGame(
        {"--headless", "--data-dir", Data().string(), "--script", script.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::ifstream in(dump);
    const std::string screens((std::istreambuf_iterator<char>(in)), {});
    // Shows that the dump was really written; an empty file would pass the next check as well.
    EXPECT_NE(screens.find("\"persistent\""), std::string::npos);
    EXPECT_EQ(screens.find("WsClient"), std::string::npos);
    // The server is up during this test too, but no settings file tells the game its address.
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(WsClientRunTest, AnUnusableSettingsFileIsReportedAndMakesNoClient) {
    // The URL is a number where text is needed. The game must still run its 30 frames and exit
    // with 0.
    WriteSettings(R"({"URL": 5})");
    TestSupport::GameResult result =
        TestSupport::RunGame({"--headless", "--frames", "30", "--data-dir", Data().string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("[App] no WebSocket client"), std::string::npos) << result.err;
}

}  // namespace
