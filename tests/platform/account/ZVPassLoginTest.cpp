// The account client against the real local account service: visitor login, registration and
// login by name, refusals, time-outs and identity-card binding, what it keeps for the next start,
// and what it lets into the log.
#include "platform/account/ZVPassLogin.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "client/localization/LocalizedUtil.h"
#include "engine/application/Application.h"
#include "engine/settings/StoredSettings.h"
#include "foundation/files/FileRead.h"
#include "tests/platform/account/AccountFixture.h"

namespace {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Localization::LocalizedUtil;
using TestSupport::LoginResult;
using TestSupport::ZVPassLogin;

// ZVPassLogin is used through static members alone, so the account is shared state: each test
// reads Token, OpenID and isBindCard as the latest answer left them.
class ZVPassLoginTest : public TestSupport::AccountFixture {};

TEST_F(ZVPassLoginTest, AVisitorLoginKeepsTheAccountTheServiceMadeForTheDevice) {
    StartClient();
    ZVPassLogin::SetAppID("ballsort");
    LoginResult result;
    ZVPassLogin::QuickLogin(result.Handler());
    // Checked before Await: the indicator has to appear with the call, not with the answer.
    EXPECT_EQ(screens.waits, 1) << "the visitor login shows the waiting indicator itself";
    Await(result);

    ASSERT_TRUE(result.login);
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ((*result.login)["type"]->OptString(), "zuvo");
    EXPECT_EQ((*result.login)["appid"]->OptString(), "ballsort");
    EXPECT_EQ((*result.login)["openid"]->OptString(), ZVPassLogin::OpenID);
    EXPECT_EQ((*result.login)["token"]->OptString(), ZVPassLogin::Token);
    // Without these two checks the comparisons above would also pass on two empty strings.
    EXPECT_FALSE(ZVPassLogin::OpenID.empty());
    EXPECT_FALSE(ZVPassLogin::Token.empty());
    EXPECT_FALSE(ZVPassLogin::isBindCard);
    EXPECT_TRUE(ZVPassLogin::Username().starts_with("guest_")) << ZVPassLogin::Username();
    EXPECT_FALSE(ZVPassLogin::Password().empty()) << "the password the service made is kept";
    EXPECT_TRUE(tips.empty());

    // The same device comes back to the same account.
    const std::string visitor = ZVPassLogin::Username();
    // The name was copied first, because this second login writes the stored user name again.
    LoginResult again;
    ZVPassLogin::QuickLogin(again.Handler());
    Await(again);
    EXPECT_EQ(ZVPassLogin::Username(), visitor);
}

TEST_F(ZVPassLoginTest, ARegisteredAccountLogsInByNameAndAWrongPasswordIsRefused) {
    StartClient();
    RegisterAccount("player_one", "Secret-1");
    EXPECT_EQ(screens.waits, 1) << "registration shows the waiting indicator itself";
    EXPECT_EQ(ZVPassLogin::Username(), "player_one");
    EXPECT_EQ(ZVPassLogin::Password(), "Secret-1");

    // Clears the way for the login by name, so that the token checked after it is not simply the
    // one the registration left.
    ZVPassLogin::Reset();
    LoginResult named;
    ZVPassLogin::Login("player_one", "Secret-1", named.Handler());
    // Still the single wait counted for the registration, since the counter was not set back; the
    // login by name added none.
    EXPECT_EQ(screens.waits, 1) << "a login by name leaves the indicator to the login page";
    Await(named);
    ASSERT_TRUE(named.login);
    EXPECT_FALSE(ZVPassLogin::Token.empty());

    LoginResult wrong;
    ZVPassLogin::Login("player_one", "Secret-2", wrong.Handler());
    Await(wrong);
    EXPECT_FALSE(wrong.login);
    // The whole list is compared, so this also shows that the registration and the accepted login
    // gave no tip.
    EXPECT_EQ(tips, (std::vector<std::string>{"用户名或密码错误"})) << "the service's own words";
    EXPECT_EQ(ZVPassLogin::Password(), "Secret-1") << "a refusal keeps what was stored";

    LoginResult taken;
    ZVPassLogin::Register("player_one", "Other-22", taken.Handler());
    Await(taken);
    EXPECT_FALSE(taken.login);
    // Only the last tip is compared, because the one from the wrong password is still in the list.
    EXPECT_EQ(tips.back(), "用户名已存在");
}

TEST_F(ZVPassLoginTest, TheServiceKeepsOnlySaltedHashesOwnerOnly) {
    StartClient();
    RegisterAccount("player_two", "Secret-1");
    // The same password as player_two on purpose: without a salt for each account both hashes
    // would be equal.
    RegisterAccount("player_six", "Secret-1");
    const std::filesystem::path book = serviceFolder / "accounts.json";
    const std::string text = KPlugin::Files::ReadFileText(book);
    EXPECT_EQ(text.find("Secret-1"), std::string::npos);
    const JRef<JObject> accounts = JObject::Parse(text)->Get("accounts")->GetObject();
    ASSERT_TRUE(accounts);
    EXPECT_NE(accounts->Get("player_two.hash")->OptString(),
              accounts->Get("player_six.hash")->OptString())
        << "equal passwords under different salts";
    // Zero-initialised, so a failed stat leaves the mode at 0 and the comparison below fails. The
    // mask keeps the permission bits only: a regular file's 0100600 becomes 0600, read and write
    // for the owner alone.
    struct stat info {};
    ::stat(book.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::ifstream calls(serviceFolder / "calls.jsonl");
    // The empty braces become the end-of-stream iterator, so the string takes the whole file.
    std::string recorded((std::istreambuf_iterator<char>(calls)), {});
    EXPECT_EQ(recorded.find("Secret-1"), std::string::npos) << "forms are not recorded";
}

TEST_F(ZVPassLoginTest, TransportFailuresGiveNothingAndTheConnectionTip) {
    StartClient();
    struct Case {
        const char* fault;
        const char* logged;
    };
    // The second text is only the start of a line, because the words after it come from the
    // transport and are not fixed here.
    for (const Case& c : {Case{"slow", "[ZVPass] RequestCallback: TimeOut"},
                          Case{"reset", "[ZVPass] RequestCallback: "}}) {
        SCOPED_TRACE(c.fault);
        // Both recorders have to be emptied in each round. The text expected for "reset" is the
        // beginning of the one for "slow", so a line left from the first round would satisfy the
        // second.
        tips.clear();
        log.Clear();
        GameClient::Client::Ins()->Config.Log = true;
        service.SetFault(c.fault, 1, 30);
        LoginResult result;
        ZVPassLogin::Login("player_one", "Secret-1", result.Handler());
        // The pump gives up after 20 seconds of real time; big frames get there at once.
        for (int i = 0; i < 3 && result.calls == 0; ++i) world->Step(10);
        // The loop above offers at most 3 frames of 10, which is 30 and past the limit of 20, and
        // it stops as soon as the handler has been called. Await covers an answer that needs
        // further frames.
        Await(result);
        EXPECT_EQ(result.calls, 1);
        EXPECT_FALSE(result.login);
        // Both faults give the player the same single tip; only the log tells them apart.
        EXPECT_EQ(tips, (std::vector<std::string>{
                            LocalizedUtil::T("GAMECLIENT_ZVPASSLOGIN_REQUESTCALLBACK_1")}));
        EXPECT_TRUE(LogHolds(c.logged));
    }
}

TEST_F(ZVPassLoginTest, BindingACardIsKeptByTheServiceAndARefusalSaysWhy) {
    StartClient();
    RegisterAccount("player_three", "Secret-1");
    // The registration has already shown the indicator, so both counters start again from zero for
    // the binding alone.
    screens.waits = screens.hides = 0;
    std::vector<bool> bound;
    ZVPassLogin::BindCard("张三", "11010519491231002X", [&](bool ok) { bound.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !bound.empty(); }));
    // Comparing the whole vector also proves that the handler ran once only.
    EXPECT_EQ(bound, (std::vector<bool>{true}));
    EXPECT_TRUE(ZVPassLogin::isBindCard);
    EXPECT_EQ(screens.waits, 1);
    EXPECT_EQ(screens.hides, 1) << "the binding hides its own indicator";

    // After the reset the flag has to come from the service's answer to the login, not from the
    // binding above.
    ZVPassLogin::Reset();
    LoginResult later;
    ZVPassLogin::Login("player_three", "Secret-1", later.Handler());
    Await(later);
    EXPECT_TRUE(ZVPassLogin::isBindCard) << "the next login knows the card";

    // The service no longer recognises the login with this token, so it refuses a binding that it
    // accepted before with the same card.
    ZVPassLogin::Token = "not-a-token";
    ZVPassLogin::BindCard("张三", "11010519491231002X", [&](bool ok) { bound.push_back(ok); });
    // The first result is still in the vector, so the second answer is there when the size reaches
    // 2.
    ASSERT_TRUE(StepUntil([&] { return bound.size() == 2; }));
    EXPECT_FALSE(bound[1]);
    // A refused binding also turns the flag off, although the login just before had set it.
    EXPECT_FALSE(ZVPassLogin::isBindCard);
    EXPECT_EQ(tips.back(), "登录已失效，请重新登录");
}

TEST_F(ZVPassLoginTest, TheLogNeverHoldsThePasswordTheTokenOrTheCard) {
    StartLoggingClient();
    ZVPassLogin::SetAppID("ballsort");
    RegisterAccount("player_four", "Secret-9");
    // Copied now, because the later logins may replace ZVPassLogin::Token. The list below searches
    // for this one and for the last one.
    const std::string registeredToken = ZVPassLogin::Token;
    LoginResult named;
    ZVPassLogin::Login("player_four", "Secret-9", named.Handler());
    Await(named);
    std::vector<bool> bound;
    ZVPassLogin::BindCard("李四", "110105194912310021", [&](bool ok) { bound.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !bound.empty(); }));
    LoginResult visitor;
    // Brings a password and a token made by the service, so Password() and Token in the list below
    // are the visitor's, not those of player_four.
    ZVPassLogin::QuickLogin(visitor.Handler());
    Await(visitor);

    // These lines have to be found first: on an empty log the searches for secrets would all
    // succeed and prove nothing.
    EXPECT_TRUE(LogHolds("[ZVPass] Register: AppID=ballsort Device="));
    EXPECT_TRUE(LogHolds("Username=player_four"));
    EXPECT_TRUE(LogHolds("[ZVPass] OnLogin: "));
    EXPECT_TRUE(LogHolds("\"open_id\"")) << "the rest of the answer is there";
    EXPECT_TRUE(LogHolds("[ZVPass] BindCard: "));
    // The last two entries are key names with their quotes. They catch an answer logged with its
    // secret members even when the value is not one of those listed, and they do not match the
    // bare word in other text.
    for (const std::string& secret : {std::string("Secret-9"), registeredToken, ZVPassLogin::Token,
                                      ZVPassLogin::Password(), std::string("110105194912310021"),
                                      std::string("\"password\""), std::string("\"token\"")}) {
        SCOPED_TRACE(secret);
        EXPECT_FALSE(LogHolds(secret));
    }
}

TEST_F(ZVPassLoginTest, ThePasswordIsStoredEncipheredInAnOwnerOnlySettingsFile) {
    StartClient();
    RegisterAccount("player_five", "Secret-7");
    // Writes the settings to disk now, so that the file exists with the new account in it.
    Engine::StoredSettings::Shared().Save();
    const std::filesystem::path file = data.Folder() / "settings.txt";
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string text = KPlugin::Files::ReadFileText(file);
    EXPECT_EQ(text.find("Secret-7"), std::string::npos);
    // The user name must not be readable either, not just the password.
    EXPECT_EQ(text.find("player_five"), std::string::npos);
}

TEST_F(ZVPassLoginTest, TheUserCentreCarriesTheLoginAsOnePercentEncodedQueryValue) {
    StartClient();
    // The values hold characters that mean something in a query (space, &, =, + and /), and the
    // user name is not ASCII, so a missing encoding shows up in at least one of them.
    ZVPassLogin::SetAppID("ball sort&x=1");
    ZVPassLogin::OpenID = "o+1";
    ZVPassLogin::Token = "t/2";
    ZVPassLogin::SetUsername("名字");
    const std::string address = ZVPassLogin::UserCenterURL();
    const std::string prefix = "https://web.example/user/my.html?data=";
    ASSERT_TRUE(address.starts_with(prefix)) << address;
    const std::string query = address.substr(prefix.size());
    // A bare & or = would end the value early and start another parameter; the braces and quotes
    // are those of the JSON text itself.
    EXPECT_EQ(query.find_first_of("{}\"&=/: "), std::string::npos) << query;

    std::string decoded;
    // Undoes the encoding by hand. For "%2B" the two digits after the sign give 0x2B, which is
    // '+'; i then skips them, and the loop's own step passes the percent sign.
    for (std::size_t i = 0; i < query.size(); ++i) {
        if (query[i] == '%') {
            decoded += static_cast<char>(std::stoi(query.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            // A plain plus stands for a space, so an openid sent as "o+1" without encoding would
            // decode to "o 1" and fail below.
            decoded += query[i] == '+' ? ' ' : query[i];
        }
    }
    const JRef<JObject> login = JObject::Parse(decoded);
    EXPECT_EQ((*login)["appid"]->OptString(), "ball sort&x=1");
    EXPECT_EQ((*login)["openid"]->OptString(), "o+1");
    EXPECT_EQ((*login)["token"]->OptString(), "t/2");
    EXPECT_EQ((*login)["username"]->OptString(), "名字");
    // The default is true, so a missing member fails here; only an explicit false passes.
    EXPECT_FALSE((*login)["redirect"]->OptBool(true));
    EXPECT_FALSE((*login)["device"]->OptString().empty());
}

TEST_F(ZVPassLoginTest, InTelevisionModeTheUserCentreOpensAsAQRCode) {
    GameClient::Client* client = StartLoggingClient();
    client->Config.TVMode = true;
    ZVPassLogin::OpenUserCenter();
    ASSERT_EQ(screens.codes.size(), 1u);
    // The code has to carry the full address with its query, while the log line below holds the
    // part before it.
    EXPECT_EQ(screens.codes[0], ZVPassLogin::UserCenterURL());
    EXPECT_TRUE(LogHolds("[ZVPass] OpenUserCenter: Url=https://web.example/user/my.html"));
    EXPECT_FALSE(LogHolds("?data=")) << "the query, with its token, stays out of the log";
}

}  // namespace

namespace {

TEST_F(ZVPassLoginTest, OutOfTelevisionModeTheBrowserGetsTheUserCentreAndTheLogNoToken) {
    StartLoggingClient();
    // A value that is easy to find again, for the search of the log at the end.
    ZVPassLogin::Token = "token-in-the-query";
    std::vector<std::string> opened;
    // A browser that fails, so the engine says which page it could not open.
    Engine::Application::SetUrlOpener([&](const std::string& address) {
        opened.push_back(address);
        return false;
    });
    ZVPassLogin::OpenUserCenter();
    // The opener refers to the local vector, so it has to be removed before the test returns; a
    // later call would write into a destroyed object.
    Engine::Application::SetUrlOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], ZVPassLogin::UserCenterURL());
    EXPECT_TRUE(screens.codes.empty());
    // The closing quote directly after the page name shows that the query was cut off before the
    // address was logged.
    EXPECT_TRUE(LogHolds("could not open \"https://web.example/user/my.html\""));
    EXPECT_FALSE(LogHolds("token-in-the-query"));
}

}  // namespace
