// The login module at start: whether the account service is used, the automatic login the start
// waits for, the binding page for an unbound account, and the host login's arguments.
#include "platform/LoginModule.h"

#include <functional>
#include <vector>

#include "foundation/engine/SecurePrefs.h"
#include "tests/platform/account/AccountFixture.h"

namespace {

using TestSupport::LoginResult;
using TestSupport::ZVPassLogin;
using TestSupport::ZVPassUIType;

// Adds one helper for starts in which CreateClient returns while the client is still waiting for
// the login's answer.
class LoginModuleTest : public TestSupport::AccountFixture {
protected:
    // Steps a start-up that has to wait for the service, until it has finished.
    GameClient::Client* StartAndWait() {
        GameClient::Client* client = CreateClient();
        EXPECT_TRUE(StepUntil([client] { return client->Inited; })) << "start-up did not finish";
        return client;
    }
};

TEST_F(LoginModuleTest, AStoredAccountLogsInAtTheNextStartAndTheStartWaitsForIt) {
    // Set before the start, so that the login data checked at the end can carry this application
    // id.
    host->Settings().config->Set("ZuvoAppID", "ballsort");
    StartClient();
    RegisterAccount("player_one", "Secret-1");

    // The registration left a user name and password in the settings; the relaunched game has
    // nothing else to log in with.
    RelaunchGame();
    // UseZuvo is off in the configuration: the stored user name switches it on.
    GameClient::Client* client = CreateClient();
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FALSE(client->Inited) << "start-up goes on only with the login's answer";
    ASSERT_TRUE(StepUntil([client] { return client->Inited; }));
    EXPECT_TRUE(client->Config.UseZuvo);
    ASSERT_TRUE(client->Login->LoginData);
    EXPECT_EQ((*client->Login->LoginData)["type"]->OptString(), "zuvo");
    EXPECT_EQ((*client->Login->LoginData)["appid"]->OptString(), "ballsort");
    EXPECT_EQ((*client->Login->LoginData)["token"]->OptString(), ZVPassLogin::Token);
    // Not bound yet: the binding page, with nobody waiting for it.
    ASSERT_EQ(screens.accounts.size(), 1u);
    EXPECT_EQ(screens.accounts[0].page, ZVPassUIType::BindCard);
    EXPECT_FALSE(screens.accounts[0].withHandler);
}

TEST_F(LoginModuleTest, ABoundAccountIsNotAskedForItsCardAgain) {
    StartClient();
    RegisterAccount("player_two", "Secret-1");
    // Stays empty until the handler runs, which tells "no answer yet" apart from an answer of
    // false.
    std::vector<bool> bound;
    // The binding has to be answered before the relaunch. Otherwise the next start would find an
    // unbound account and open the binding page, as in the test above.
    ZVPassLogin::BindCard("张三", "11010519491231002X", [&](bool ok) { bound.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !bound.empty(); }));

    RelaunchGame();
    GameClient::Client* client = StartAndWait();
    EXPECT_TRUE(client->Login->LoginData);
    EXPECT_TRUE(screens.accounts.empty());
}

TEST_F(LoginModuleTest, AStartWithoutAUsableLoginGoesOnWithoutOne) {
    struct Case {
        const char* name;
        std::function<void(TestSupport::ServiceProcess&)> setUp;
    };
    for (const Case& c : std::vector<Case>{
             {"no stored password", [](auto&) { ZVPassLogin::SetPassword(""); }},
             {"a refused login", [](auto&) { ZVPassLogin::SetPassword("Wrong-11"); }},
             {"a service that fails", [](auto& running) { running.SetFault("error", 1); }},
         }) {
        SCOPED_TRACE(c.name);
        // Written again in each round, because the first two cases overwrite the password. setUp
        // has to come after these two lines, or its change would be lost.
        ZVPassLogin::SetUsername("player_three");
        ZVPassLogin::SetPassword("Secret-1");
        c.setUp(service);
        RelaunchGame();
        // The recorder outlives the round, so a page from an earlier case would otherwise count
        // against this one.
        screens.accounts.clear();
        GameClient::Client* client = StartAndWait();
        // The stored user name is enough to switch the service on; that the login then fails does
        // not switch it off again.
        EXPECT_TRUE(client->Config.UseZuvo);
        EXPECT_FALSE(client->Login->LoginData);
        EXPECT_TRUE(screens.accounts.empty());
    }
}

TEST_F(LoginModuleTest, WithoutTheServiceTheHostLogsInWithTheDevice) {
    GameClient::Client* client = StartClient();
    EXPECT_FALSE(client->Config.UseZuvo);
    LoginResult result;
    // With UseZuvo off the call goes to the host and no account page opens.
    client->Login->Login(true, result.Handler());
    Step(2);
    EXPECT_EQ(result.calls, 1);
    EXPECT_TRUE(screens.accounts.empty());
    EXPECT_EQ(host->CountOf("login"), 1);
    EXPECT_TRUE(result.login) << "the desktop host's answer, handed on";

    // Changed on the running client: Login reads the configuration at each call, so the same
    // module now opens the login page instead of asking the host.
    client->Config.UseZuvo = true;
    client->Config.ZuvoAppID = "ballsort";
    client->Login->Login(false, result.Handler());
    ASSERT_EQ(screens.accounts.size(), 1u);
    EXPECT_EQ(screens.accounts[0].page, ZVPassUIType::Login);
    EXPECT_EQ(screens.accounts[0].appId, "ballsort");
    // Here a caller waits for the result, unlike the binding page that the start opens without a
    // handler.
    EXPECT_TRUE(screens.accounts[0].withHandler);
}

}  // namespace
