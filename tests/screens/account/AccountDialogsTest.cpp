// The QR and feedback dialogs on the launcher's stack: what they show, where their buttons lead
// and how they close.
#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "foundation/engine/qr/QRGenerator.h"
#include "platform/account/ZVPassLogin.h"
#include "screens/account/FeedBackDialog.h"
#include "screens/account/QRCodeDialog.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

using GameClient::ZVPassLogin;

class AccountDialogsTest : public TestSupport::ScreenFixture {
protected:
    AccountDialogsTest() {
        // Stands in for the system browser: each address is recorded and reported as opened. The
        // lambda holds this, so the destructor has to remove it before the fixture is gone.
        Engine::Application::SetUrlOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        ZVPassLogin::SetServiceURL("https://accounts.example");
        OpenMenu();
    }
    ~AccountDialogsTest() override {
        ZVPassLogin::SetServiceURL({});
        Engine::Application::SetUrlOpener(nullptr);
    }

    std::vector<std::string> opened;
};

TEST_F(AccountDialogsTest, TheQRDialogShowsTheAddressOverItsBackdropAndTheBackKeyClosesIt) {
    const std::string address = "https://web.example/user/my.html?data=x";
    UI::QRCodeDialog::Show(address);
    Step();
    UI::QRCodeDialog* dialog = Top<UI::QRCodeDialog>();
    ASSERT_NE(dialog, nullptr);
    // The group holds the backdrop at index 0 and the dialog above it at index 1; the order of the
    // items is the order of drawing.
    const auto& group = Menu().Pages().back().Groups.back()->Items();
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0].Instance->Name(), "AlphaBg");
    // The same address is encoded separately and the widths are compared, since a QR code's size
    // in modules depends on how much text it holds.
    const Engine::Image expected = KPlugin::QR::QRGenerator::EncodeString(address);
    EXPECT_EQ(dialog->imgQRCode->TexturePixelSize().width, expected.Width());

    PressBack();
    EXPECT_EQ(Top<UI::QRCodeDialog>(), nullptr);
}

TEST_F(AccountDialogsTest, TheFeedbackDialogOpensTheServicesTermsAndPrivacyInTheHostsView) {
    UI::FeedBackDialog::Show();
    Step();
    ASSERT_NE(Top<UI::FeedBackDialog>(), nullptr);
    EXPECT_EQ(UI::FeedBackDialog::Ins(), Top<UI::FeedBackDialog>());
    TapOnTop("Content/BtnTerm");
    TapOnTop("Content/BtnPrivacy");
    Step(2);
    // The pages are listed in the order of the taps. Each address is the service URL from the
    // constructor followed by a fixed path.
    EXPECT_EQ(host->OpenedPages(),
              (std::vector<std::string>{"https://accounts.example/ucenter/user/license.html",
                                        "https://accounts.example/ucenter/user/privacy.html"}));
    TapOnTop("Content/BtnClose");
    Step();
    EXPECT_EQ(Top<UI::FeedBackDialog>(), nullptr);
    // Ins must become null with the close, or callers would reach a dialog that has left the
    // stack.
    EXPECT_EQ(UI::FeedBackDialog::Ins(), nullptr);
}

}  // namespace
