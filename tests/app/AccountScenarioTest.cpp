// A new player, by taps and typing on the built executable headless against the built local
// service: opens the account screen from the home screen's feedback button, registers, binds an
// identity card and quits; the next start signs in by itself and asks for no card.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "foundation/json/Json.h"
#include "tests/app/support/GameProcess.h"
#include "tests/app/support/ScenarioScript.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/service/support/ServiceProcess.h"

namespace {

using namespace KPlugin::Data::Json;
using TestSupport::Script;
using TestSupport::Tap;
using TestSupport::Wait;

constexpr const char* PAGES = "ModMenu/Group/ZVPass/Content/";

// Returns one JSON object with a trailing comma, as the other step helpers here do, so steps chain
// with plain +. Both arguments are pasted in as they are, so neither may hold a quote or a
// backslash.
std::string Type(const std::string& node, const std::string& text) {
    return R"({"do": "type", "node": ")" + node + R"(", "text": ")" + text + R"("},)";
}
std::string WaitFor(const std::string& node) {
    return R"({"do": "wait", "node": ")" + node + R"(", "seconds": 30},)";
}
// Differs from WaitFor only in "shown": false. It follows the tap on the bind button, so that the
// dump after it is not taken while the account screen is still closing.
std::string WaitForClosed(const std::string& node) {
    return R"({"do": "wait", "node": ")" + node + R"(", "shown": false, "seconds": 30},)";
}
// Page("Login/BtnRegister") gives "ModMenu/Group/ZVPass/Content/Login/BtnRegister".
std::string Page(const std::string& path) { return PAGES + path; }

// A file that cannot be opened reads as an empty string, not as an error, so a missing file shows
// up only in the caller's parse or search.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test has its own fixture, so it starts with an empty game folder and a service that knows
// no account. Within a test, the runs share both: what the first Play leaves in the data folder
// and at the service is what the second start finds.
class AccountScenarioTest : public ::testing::Test {
protected:
    // Overwrites script.json on each call but keeps the data folder. The files a script dumps can
    // be read once this returns, and the caller checks the exit code before relying on them.
    TestSupport::GameResult Play(const std::string& steps) {
        game.Write("script.json", Script(steps));
        return TestSupport::RunGame({"--headless", "--data-dir", (game / "data").string(), "--lang",
                                     "en", "--account-service", service.Url(), "--script",
                                     (game / "script.json").string()});
    }
    std::string Dump(const std::string& file) {
        return R"({"do": "dump", "what": "screens", "file": ")" + (game / file).string() + R"("},)";
    }
    // The active group of the launcher's stack, by its screens' names.
    std::string TopGroup(const std::string& file) {
        // Numbers in a dotted path pick array elements, and stack 0 is the launcher's.
        const JRef<JObject> dump = JObject::Parse(ReadFile(game / file));
        const JRef<JToken> pages = dump->Get("stacks.0.pages");
        // The active group is the last group of the last page: with one page holding two groups
        // this reads "0.groups" and then "1". At least one page must be open, or the index becomes
        // -1.
        const JRef<JToken> groups = pages->Get(std::to_string(pages->Count() - 1) + ".groups");
        const JRef<JToken> top = groups->Get(std::to_string(groups->Count() - 1));
        std::string names;
        // Names are joined with single spaces, so comparing the result with "MainBoard" also
        // proves that no second screen shares the group.
        for (int i = 0; i < top->Get("screens")->Count(); ++i)
            names += (names.empty() ? "" : " ") +
                     top->Get("screens." + std::to_string(i) + ".name")->AsString();
        return names;
    }

    TestSupport::TempFolder game;
    // Has to stay above the service: members are built in order of declaration and the service
    // takes this folder's path. They are destroyed in reverse, so the service goes before its
    // folder.
    TestSupport::TempFolder serviceData;
    TestSupport::ServiceProcess service{serviceData.Path()};
};

TEST_F(AccountScenarioTest, ANewPlayerRegistersBindsACardAndIsSignedInAtTheNextStart) {
    // Pictures go under the build folder, not the fixture's temporary one, so that they can be
    // looked at after the test.
    const std::filesystem::path artifacts =
        std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(artifacts);
    const std::string home = "ModMenu/Group/MainBoard/Main/Top/";
    // The sign-in dialog lies over the home screen on a fresh start and is closed before the first
    // tap. Each wait for a page stands before the steps that use its nodes, and the password is
    // typed twice because the form has a second field to check it against.
    const TestSupport::GameResult first =
        Play(WaitFor("ModMenu/Group/MainBoard") + TestSupport::CloseSignIn() + Wait(1) +
             Tap(home + "BtnOthers") + Wait(0.6) + Tap(home + "Drawer/Others/BtnFeedBack") +
             WaitFor(Page("About")) + TestSupport::Screenshot(artifacts / "account-about.png") +
             Tap(Page("About/BtnLogin")) + Tap(Page("Login/BtnRegister")) +
             Type(Page("Register/UserName"), "player_one") +
             Type(Page("Register/Password"), "secret_1") +
             Type(Page("Register/Check"), "secret_1") + Tap(Page("Register/Agreement/Toggle")) +
             Wait(0.1) + TestSupport::Screenshot(artifacts / "account-register.png") +
             Tap(Page("Register/BtnRegister")) + WaitFor(Page("BindCard")) +
             Type(Page("BindCard/CardName"), "张三") +
             Type(Page("BindCard/CardID"), "11010519491231002X") +
             TestSupport::Screenshot(artifacts / "account-bind-card.png") +
             Tap(Page("BindCard/BtnBind")) + WaitForClosed("ModMenu/Group/ZVPass") + Wait(0.5) +
             Dump("first.json"));
    // Stops the test here, since the checks below read files that only a completed run is sure to
    // have written.
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(TopGroup("first.json"), "MainBoard") << "the screen closed after the binding";
    const std::string accounts = ReadFile(serviceData / "accounts.json");
    EXPECT_NE(accounts.find("\"player_one\""), std::string::npos);
    // The file is searched as text, so the space after the colon matters. The folder began empty
    // and the script registers a single account, so the flag can be matched to it without parsing.
    EXPECT_NE(accounts.find("\"id_card\": true"), std::string::npos) << accounts;
    EXPECT_EQ((first.out + first.err).find("secret_1"), std::string::npos)
        << "the password never reaches the log";

    // No step here opens the account screen or types a name, so the sign-in found in the log below
    // must come from what the first run left behind.
    const TestSupport::GameResult second =
        Play(WaitFor("ModMenu/Group/MainBoard") + TestSupport::CloseSignIn() + Wait(1) +
             Dump("second.json"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::string log = second.out + second.err;
    EXPECT_NE(log.find("[Login] signed in automatically as player_one"), std::string::npos) << log;
    EXPECT_EQ(TopGroup("second.json"), "MainBoard") << "a bound account is not asked again";
}

// Quick login leads to the binding page, and the first script ends there with nothing filled in,
// which leaves an account that has no card.
TEST_F(AccountScenarioTest, AnAccountWithoutACardIsShownTheBindingPageAtTheNextStart) {
    const std::string home = "ModMenu/Group/MainBoard/Main/Top/";
    const TestSupport::GameResult first =
        Play(WaitFor("ModMenu/Group/MainBoard") + TestSupport::CloseSignIn() + Wait(1) +
             Tap(home + "BtnOthers") + Wait(0.6) + Tap(home + "Drawer/Others/BtnFeedBack") +
             WaitFor(Page("About")) + Tap(Page("About/BtnLogin")) +
             Tap(Page("Login/BtnQuickLogin")) + WaitFor(Page("BindCard")));
    ASSERT_EQ(first.exitCode, 0) << first.err;

    const std::string shot =
        (std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts" / "account-start-bind.png")
            .string();
    // Nothing is tapped before the wait, so the page has to open by itself.
    const TestSupport::GameResult second =
        Play(WaitFor(Page("BindCard")) + Wait(0.5) + TestSupport::Screenshot(shot) +
             Dump("second.json"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // The name is matched only up to "guest_", so the test does not depend on what follows it.
    EXPECT_NE((second.out + second.err).find("[Login] signed in automatically as guest_"),
              std::string::npos);
    EXPECT_EQ(TopGroup("second.json"), "ZVPass") << "the binding page is over the home screen";
}

}  // namespace
