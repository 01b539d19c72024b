// The account screen over the real local account service: the tick box, the binding page after a
// registration, the handler called exactly once however the screen closes, what a dump of it
// shows, and the home screen's feedback button.
#include "screens/account/ZVPassUI.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "client/Client.h"
#include "engine/reflection/NodeDump.h"
#include "platform/account/ZVPassLogin.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/service/support/ServiceProcess.h"

namespace {

using GameClient::ZVPassLogin;
using GameClient::ZVPassUIType;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using UI::ZVPassUI;

class ZVPassUITest : public TestSupport::ScreenFixture {
protected:
    ZVPassUITest() : service(serviceFolder.Path()) {
        // The login state and service address are static and outlive a test, so they are cleared
        // on both sides. The address is set after the reset and before the menu opens.
        ZVPassLogin::Reset();
        ZVPassLogin::SetServiceURL(service.Url());
        OpenMenu();
    }
    ~ZVPassUITest() override {
        ZVPassLogin::SetServiceURL({});
        ZVPassLogin::Reset();
    }

    // Opens the screen with a handler that counts its calls and keeps the login it was given.
    ZVPassUI& Open(ZVPassUIType page) {
        ZVPassUI::Show(
            "ballsort",
            [this](const JRef<JObject>& login) {
                ++calls;
                received = login;
            },
            page);
        Step();
        ZVPassUI* screen = Top<ZVPassUI>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // A null node counts as not shown. Activity is asked through the whole hierarchy, so an active
    // node under a hidden page is not shown either.
    static bool Shown(const Engine::Ref<Engine::Node>& node) {
        return node && node->ActiveInHierarchy();
    }
    static bool Shown(const Engine::Node* node) { return node && node->ActiveInHierarchy(); }

    // The folder must be declared before the service, which takes its path. Destruction runs in
    // reverse, so the service ends before its folder goes.
    TestSupport::TempFolder serviceFolder;
    TestSupport::ServiceProcess service;
    // Kept apart from the received login, because a call with null and no call at all have to be
    // told apart.
    int calls = 0;
    JRef<JObject> received;
};

TEST_F(ZVPassUITest, ALoginWithTheTickBoxOffSendsNothing) {
    ZVPassLogin::SetUserAgree(false);
    ZVPassUI& screen = Open(ZVPassUIType::Login);
    EXPECT_TRUE(Shown(screen.goLogin));
    EXPECT_FALSE(Shown(screen.goAbout));
    screen.inpLoginUserName->SetText("player_one");
    screen.inpLoginPassword->SetText("Secret_1");
    TapOnTop("Content/Login/BtnLogin");
    // Thirty frames give a request time to go out. The test takes the missing accounts.json as the
    // sign that none did.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_FALSE(std::filesystem::exists(serviceFolder / "accounts.json"));
    EXPECT_EQ(Top<ZVPassUI>(), &screen);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ZVPassLogin::UserAgree());

    // With the tick the login goes out; refused, it still counts as the terms accepted.
    screen.togLoginCheck->SetIsOn(true);
    TapOnTop("Content/Login/BtnLogin");
    // No account was registered, so the service refuses the login. The stored agreement turns true
    // only with the answer, which makes it a signal that the answer came.
    ASSERT_TRUE(StepUntil([] { return ZVPassLogin::UserAgree(); })) << "no answer came";
    EXPECT_EQ(Top<ZVPassUI>(), &screen) << "a refused login stays on the login page";
    EXPECT_TRUE(Shown(screen.goLogin));
    EXPECT_EQ(calls, 0);
}

TEST_F(ZVPassUITest, ARegistrationLeadsToTheBindingPageAndTheCloseHandsOnTheLoginOnce) {
    ZVPassUI& screen = Open(ZVPassUIType::Register);
    EXPECT_TRUE(Shown(screen.goRegister));
    screen.inpRegisterUserName->SetText("player_two");
    screen.inpRegisterPassword->SetText("Secret_1");
    screen.inpRegisterCheck->SetText("Secret_1");
    screen.togRegiserCheck->SetIsOn(true);
    TapOnTop("Content/Register/BtnRegister");
    ASSERT_TRUE(StepUntil([&] { return Shown(screen.goBindCard); })) << "no binding page";
    EXPECT_FALSE(Shown(screen.goRegister));
    EXPECT_EQ(calls, 0) << "the handler waits for the screen to close";
    EXPECT_TRUE(ZVPassLogin::UserAgree());

    // The registration has already succeeded, so closing the binding page without a card still
    // hands on the login. The later back key finds no account screen and must not call the handler
    // again.
    TapOnTop("Content/BtnClose");
    Step(2);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(received);
    EXPECT_EQ((*received)["type"]->OptString(), "zuvo");
    EXPECT_EQ(Top<ZVPassUI>(), nullptr) << "closed";
    PressBack();
    EXPECT_EQ(calls, 1) << "called once only";
}

TEST_F(ZVPassUITest, TheBackKeyClosesTheScreenAndTheHandlerHearsNoLogin) {
    Open(ZVPassUIType::Login);
    PressBack();
    EXPECT_EQ(Top<ZVPassUI>(), nullptr);
    // Leaving without a login still calls the handler, once and with null, so whoever opened the
    // screen learns that it ended.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(received);
}

TEST_F(ZVPassUITest, ADumpOfTheScreenNeverShowsThePassword) {
    // Stored before the screen opens, because the fields are filled from the stored login at that
    // point.
    ZVPassLogin::SetUsername("player_three");
    ZVPassLogin::SetPassword("Secret-77");
    ZVPassUI& screen = Open(ZVPassUIType::Login);
    EXPECT_EQ(screen.inpLoginPassword->GetText(), "Secret-77") << "filled from the stored login";
    const std::string dump = Engine::DumpNode(*screen.GetNode())->ToString();
    EXPECT_EQ(dump.find("Secret-77"), std::string::npos);
    // Finding the user name proves that the dump covers the login fields, so the missing password
    // is not just the result of an empty dump.
    EXPECT_NE(dump.find("player_three"), std::string::npos);
}

TEST_F(ZVPassUITest, StoreBuildsHideTheRecoveryButtonAndTheTermsTipAndTelevisionsShowTheAgeTip) {
    struct Case {
        const char* typeName;
        bool supportQRCode;
        bool tvMode;
        bool recovery;
        bool termsTip;
    };
    GameClient::ClientConfig& config = GameClient::Client::Ins()->Config;
    // The recovery button needs both a build that is not a store build and QR support: "test"
    // shows it with support and hides it without, while "google_play" and "cn_base" hide it
    // despite support. The terms tip follows the build type alone, and the age tip follows
    // television mode alone.
    for (const Case& c :
         {Case{"test", true, false, true, true}, Case{"test", false, true, false, true},
          Case{"google_play", true, false, false, false},
          Case{"cn_base", true, true, false, false}}) {
        SCOPED_TRACE(c.typeName);
        // The running client's configuration is changed before each opening, and the back key
        // closes the screen at the end of the row, so the next one is set up afresh.
        config.TypeName = c.typeName;
        config.SupportQRCode = c.supportQRCode;
        config.TVMode = c.tvMode;
        ZVPassUI& screen = Open(ZVPassUIType::Login);
        EXPECT_EQ(Shown(screen.goFindPasswordButton), c.recovery);
        EXPECT_EQ(Shown(screen.txtTip->GetNode()), c.tvMode);
        EXPECT_EQ(screen.txtTip->GetText(), std::string(ZVPassLogin::LoginTip));
        // The terms tip belongs to the registration page, so that page has to be showing before
        // the tip can count as shown.
        screen.ShowRegister();
        EXPECT_EQ(Shown(screen.goArgeementTip), c.termsTip);
        PressBack();
    }
}

TEST_F(ZVPassUITest, TheHomeScreensFeedbackButtonOpensTheAboutPage) {
    TapOnTop("Main/Top/BtnOthers");
    // Lets the drawer come out before the button inside it is tapped.
    Advance(0.6);
    TapOnTop("Main/Top/Drawer/Others/BtnFeedBack");
    Step();
    ZVPassUI* screen = Top<ZVPassUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->goAbout));
    EXPECT_FALSE(Shown(screen->goLogin));
    // Only the leading "v" is checked, so a new version number does not break the test.
    EXPECT_EQ(screen->txtVersion->GetText().substr(0, 1), "v");
}

}  // namespace
