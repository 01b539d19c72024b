// The settings dialog on the packaged template, opened over the real first scene.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "client/localization/TextHelper.h"
#include "engine/application/Application.h"
#include "engine/settings/StoredSettings.h"
#include "game/manager/GameManager.h"
#include "screens/home/MainBoard.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/level/LevelBoard.h"
#include "screens/settings/SettingDialog.h"
#include "screens/skins/ShopDialog.h"
#include "screens/tips/Black.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

using KPlugin::Localization::LocalizedUtil;
using UI::SettingDialog;

// Opens the home screen for each test, puts the client configuration, volumes or vibration switch
// in a known state, then opens the dialog and taps its buttons by their path. What the player sees
// is compared with the state beneath it: stored volumes, share records, opened addresses and the
// launcher's pages. Tests that loop over cases with a new dialog close the old one at the end of
// each round, so that the next Open starts from the home screen again. Settings reached through
// static calls outlive a test, so the destructor puts them back.
class SettingDialogTest : public TestSupport::ScreenFixture {
protected:
    SettingDialogTest() { OpenMenu(); }
    ~SettingDialogTest() override {
        Engine::Application::Reset();
        Game::GameManager::SetIsVibrate(true);
    }

    // Opens the dialog with the configuration as the test sets it, and lets it drop in.
    SettingDialog& Open() {
        SettingDialog::Show();
        Advance(0.5);
        SettingDialog* dialog = Top<SettingDialog>();
        // Throws because gtest's ASSERT macros need a function that returns void, and this one
        // returns a reference.
        if (!dialog) throw std::runtime_error("the settings dialog is not on top");
        return *dialog;
    }
    GameClient::ClientConfig& Config() { return GameClient::Client::Ins()->Config; }
    UI::AudioManager& Audio() { return *UI::AudioManager::Ins(); }
    // Looks at the node's own flag and ignores its parents. A null reference counts as hidden.
    static bool Shown(const Engine::Ref<Engine::Node>& node) { return node && node->ActiveSelf(); }
};

TEST_F(SettingDialogTest, OpensAsOneGroupWithTheDimmerAndTheCloseButtonTakesBoth) {
    // Remembered before the dialog opens, so that the same pointer can be expected afterwards.
    Engine::Node* fader = UI::Black::Ins() ? UI::Black::Ins()->GetNode() : nullptr;
    ASSERT_NE(fader, nullptr);
    Open();
    // Refers into the launcher's page, so it must not be used after the close button has removed
    // the group.
    const auto& group = *Menu().Pages().back().Groups.back();
    ASSERT_EQ(group.Items().size(), 2u);
    EXPECT_EQ(group.Items()[0].Instance->Name(), "AlphaBGBlock");
    EXPECT_EQ(UI::Black::Ins() ? UI::Black::Ins()->GetNode() : nullptr, fader)
        << "the dialog's backdrop must not take the place of the scene's fader";
    EXPECT_TRUE(group.Items()[0].Instance->ActiveInHierarchy())
        << "the backdrop dims and blocks what lies below";

    TapOnTop("Content/BtnClose");
    Step();
    EXPECT_NE(Top<UI::MainBoard>(), nullptr);
    // The one group left is the home screen's, so the backdrop went together with the dialog.
    EXPECT_EQ(Menu().Pages().back().Groups.size(), 1u);
}

// Every caption names its key in the template; the dialog's code sets none of them.
TEST_F(SettingDialogTest, EveryTextComesFromTheDictionaries) {
    SettingDialog& dialog = Open();
    std::set<std::string> keys;
    // A std::function because the walk calls itself for the children. A failed ASSERT leaves only
    // the call for that node: its children are skipped, but its siblings are still visited.
    const std::function<void(Engine::Node&)> visit = [&](Engine::Node& node) {
        if (const auto* helper = node.GetComponent<KPlugin::Localization::TextHelper>()) {
            const auto* text = node.GetComponent<Engine::Text>();
            ASSERT_NE(text, nullptr) << helper->Key << " sits on a node without a text";
            EXPECT_EQ(text->GetText(), LocalizedUtil::T(helper->Key));
            // A text equal to its own key is taken as one without a translation.
            EXPECT_NE(text->GetText(), helper->Key) << "missing from the dictionary";
            keys.insert(helper->Key);
        }
        for (Engine::Node* child : node.Children()) visit(*child);
    };
    visit(*dialog.GetNode());
    const std::set<std::string> expected{
        "SettingDialog_Title",   "SettingDialog_Music",
        "SettingDialog_Vibrate", "SettingDialog_Content_BackGround_Btns_Btn_Level_Text",
        "SettingDialog_Shop",    "SettingDialog_Share",
        "SettingDialog_Privacy"};
    // Comparing whole sets fails on a caption that is missing as well as on one that was added. A
    // key used on several nodes counts once.
    EXPECT_EQ(keys, expected);
}

// Each channel flips on its own: full goes silent, anything else goes to full; the music pictures
// follow the music channel alone.
TEST_F(SettingDialogTest, TheMusicButtonFlipsEachChannelFromItsOwnVolume) {
    struct Case {
        float music, sfx;
        float musicAfter, sfxAfter;
    };
    // The mixed rows show that neither channel copies the other: music 1 with effects 0 must end
    // as 0 and 1. The 0.5 row shows that a partial volume goes up to 1 and not down to 0.
    const Case cases[] = {
        {1, 1, 0, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}, {0, 0, 1, 1}, {0.5f, 0.5f, 1, 1}};
    for (const Case& c : cases) {
        Audio().MusicPlayer->SetVol(c.music);
        Audio().SfxPlayer->SetVol(c.sfx);
        SettingDialog& dialog = Open();
        const std::string label =
            "music " + std::to_string(c.music) + ", effects " + std::to_string(c.sfx);
        // imgMusicClose is the picture for exactly full volume and imgMusicOn the one for anything
        // else, so 0.5 shows the same picture as silence.
        EXPECT_EQ(Shown(dialog.imgMusicClose), c.music == 1) << label;
        EXPECT_EQ(Shown(dialog.imgMusicOn), c.music != 1) << label;

        TapOnTop("Content/BtnMusic");
        EXPECT_FLOAT_EQ(Audio().MusicPlayer->Vol(), c.musicAfter) << label;
        EXPECT_FLOAT_EQ(Audio().SfxPlayer->Vol(), c.sfxAfter) << label;
        auto& stored = Engine::StoredSettings::Shared();
        // The default of -1 is no possible volume, so a value that was never stored fails the
        // comparison.
        EXPECT_FLOAT_EQ(stored.GetFloat("MusicVol", -1), c.musicAfter) << label;
        EXPECT_FLOAT_EQ(stored.GetFloat("SfxVol", -1), c.sfxAfter) << label;
        EXPECT_EQ(Shown(dialog.imgMusicClose), c.musicAfter == 1) << label;
        EXPECT_EQ(Shown(dialog.imgMusicOn), c.musicAfter != 1) << label;
        TapOnTop("Content/BtnClose");
        Step();
    }
}

TEST_F(SettingDialogTest, TheVibrationButtonFlipsTheSwitchAndItsPictures) {
    Game::GameManager::SetIsVibrate(true);
    SettingDialog& dialog = Open();
    // As with the music pictures, the "Close" picture is the one shown while the feature is on.
    EXPECT_TRUE(Shown(dialog.imgAudioClose));
    EXPECT_FALSE(Shown(dialog.imgAudioOn));
    // Two taps from the "on" state cover both directions: the first must switch vibration off, the
    // second on again.
    for (const bool expected : {false, true}) {
        TapOnTop("Content/BtnVibrate");
        EXPECT_EQ(Game::GameManager::IsVibrate(), expected);
        EXPECT_EQ(Shown(dialog.imgAudioClose), expected);
        EXPECT_EQ(Shown(dialog.imgAudioOn), !expected);
    }
}

TEST_F(SettingDialogTest, ShareShowsWhenSupportedAndPrivacyOnlyWithAnAddressToOpen) {
    struct Case {
        bool supported;
        const char* address;
        bool privacy;
    };
    // The privacy button depends on share support as well as on the address. The first row has an
    // address without support and the third has support without an address, and both must hide it.
    for (const Case& c : {Case{false, "https://ballsort.example/privacy", false},
                          Case{true, "https://ballsort.example/privacy", true},
                          Case{true, "", false}, Case{false, "", false}}) {
        // Set before Open, since the buttons are checked as they stand when the dialog appears.
        Config().SupportShare = c.supported;
        Config().Privevy_URL = c.address;
        SettingDialog& dialog = Open();
        EXPECT_EQ(dialog.btnShare->GetNode()->ActiveSelf(), c.supported);
        EXPECT_EQ(dialog.btnPrivicy->GetNode()->ActiveSelf(), c.privacy)
            << c.supported << " \"" << c.address << "\"";
        TapOnTop("Content/BtnClose");
        Step();
    }
}

TEST_F(SettingDialogTest, SharingSendsTheCashOrThePushTextWithTheConfiguredAddress) {
    Config().SupportShare = true;
    for (const bool cash : {true, false}) {
        Config().SupportCash = cash;
        Open();
        TapOnTop("Content/BtnShare");
        Step(2);
        // Stops the test before back() is called on an empty list. The last record is the one from
        // this round.
        ASSERT_FALSE(host->Shares().empty());
        const Host::ShareRecord& share = host->Shares().back();
        EXPECT_EQ(share.text, LocalizedUtil::T(cash ? "Share_Text" : "Push_Text"));
        EXPECT_EQ(share.imagePath, "");
        EXPECT_EQ(share.url, Config().ShareURL);
        EXPECT_NE(Top<SettingDialog>(), nullptr) << "sharing leaves the dialog open";
        TapOnTop("Content/BtnClose");
        Step();
    }
}

TEST_F(SettingDialogTest, ThePrivacyPageOpensOnlyAsAWebAddress) {
    struct Case {
        const char* address;
        bool opened;
    };
    // For the two web schemes the opener must get the address unchanged. For the other rows it
    // must not be called at all.
    const Case cases[] = {{"https://ballsort.example/privacy", true},
                          {"http://ballsort.example/privacy", true},
                          {"", false},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"xdg-open; rm -rf ~", false}};
    std::vector<std::string> opened;
    // The opener holds a reference to the local vector, so it must not be called after this test
    // body ends. The fixture's destructor resets Engine::Application.
    Engine::Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Config().SupportShare = true;
    // The button is shown only if an address is set when the dialog opens, so the first one goes
    // in before Open. The loop then changes the address under the open dialog, which lets even the
    // empty one be tapped.
    Config().Privevy_URL = cases[0].address;
    SettingDialog& dialog = Open();
    for (const Case& c : cases) {
        opened.clear();
        Config().Privevy_URL = c.address;
        TapOnTop("Content/BtnPrivacy");
        // Comparing the whole vector also catches an address that was opened twice.
        EXPECT_EQ(opened,
                  c.opened ? std::vector<std::string>{c.address} : std::vector<std::string>{})
            << c.address;
    }
    // The same pointer as at the start: none of the taps closed or replaced the dialog.
    EXPECT_EQ(Top<SettingDialog>(), &dialog);
}

TEST_F(SettingDialogTest, TheLevelButtonClosesTheDialogAndOpensTheLevelSelect) {
    Open();
    TapOnTop("Content/BtnLevel");
    Step();
    EXPECT_NE(Top<UI::LevelBoard>(), nullptr);
    EXPECT_EQ(Menu().Pages().size(), 2u)
        << "the level select covers the home screen, the dialog is gone";
    // A dialog left behind would be a second group on the home screen's page.
    EXPECT_EQ(Menu().Pages().front().Groups.size(), 1u);
}

TEST_F(SettingDialogTest, TheShopButtonClosesTheDialogAndOpensTheSkinShop) {
    Open();
    TapOnTop("Content/BtnShop");
    Step();
    // This button leads to the skin shop, a different screen from ShopPropDialog, which sells
    // products for money.
    EXPECT_NE(Top<UI::ShopDialog>(), nullptr);
    EXPECT_EQ(Menu().Pages().size(), 2u) << "the shop covers the home screen, the dialog is gone";
    EXPECT_EQ(Menu().Pages().front().Groups.size(), 1u);
}

}  // namespace
