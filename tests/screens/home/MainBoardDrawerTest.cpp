// The drawer of extra buttons and its two switches: music drives both sound channels, the other
// switch the vibration; each shows its on or off picture and the state outlives the screen.
#include <gtest/gtest.h>

#include "engine/settings/StoredSettings.h"
#include "game/manager/GameManager.h"
#include "screens/home/audio/AudioManager.h"
#include "tests/screens/home/support/HomeScreenFixture.h"

namespace {

class Drawer : public TestSupport::HomeScreenFixture {
protected:
    Engine::Vector3 OthersPosition() {
        return FindOnTop("Main/Top/Drawer/Others")->LocalPosition();
    }
    float ArrowTurn() { return FindOnTop("Main/Top/BtnOthers/Arrow")->LocalEulerAngles().z; }
    static float MusicVolume() { return UI::AudioManager::Ins()->MusicPlayer->Vol(); }
    static float SfxVolume() { return UI::AudioManager::Ins()->SfxPlayer->Vol(); }
};

TEST_F(Drawer, OpensDownwardsAndClosesBackAboveItsFrame) {
    OpenMenu();
    const float height = FindOnTop("Main/Top/Drawer/Others")->GetRectTransform()->Size().y;
    ASSERT_GT(height, 0);
    EXPECT_FLOAT_EQ(OthersPosition().y, height);

    TapOnTop("Main/Top/BtnOthers");
    Advance(UI::MainBoard::DRAWER_SECONDS + 0.1);
    EXPECT_FLOAT_EQ(OthersPosition().y, 0);
    EXPECT_FLOAT_EQ(ArrowTurn(), -90);
    EXPECT_TRUE(Board().isOthersOpen);

    TapOnTop("Main/Top/BtnOthers");
    Advance(UI::MainBoard::DRAWER_SECONDS + 0.1);
    EXPECT_FLOAT_EQ(OthersPosition().y, height);
    EXPECT_FLOAT_EQ(ArrowTurn(), 0);
    EXPECT_FALSE(Board().isOthersOpen);
}

TEST_F(Drawer, TheMusicSwitchSilencesAndRestoresBothChannels) {
    OpenMenu();
    ASSERT_TRUE(Shown("Main/Top/Drawer/Others/TogMusic/On"));
    TapOnTop("Main/Top/Drawer/Others/TogMusic");
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_EQ(SfxVolume(), 0);
    EXPECT_FALSE(Shown("Main/Top/Drawer/Others/TogMusic/On"));
    EXPECT_TRUE(Shown("Main/Top/Drawer/Others/TogMusic/Off"));
    EXPECT_EQ(Engine::StoredSettings::Shared().GetFloat("MusicVol", -1), 0);

    TapOnTop("Main/Top/Drawer/Others/TogMusic");
    EXPECT_EQ(MusicVolume(), 1);
    EXPECT_EQ(SfxVolume(), 1);
    EXPECT_TRUE(Shown("Main/Top/Drawer/Others/TogMusic/On"));
    EXPECT_FALSE(Shown("Main/Top/Drawer/Others/TogMusic/Off"));
}

TEST_F(Drawer, TheVibrationSwitchIsStored) {
    OpenMenu();
    ASSERT_TRUE(Game::GameManager::IsVibrate());
    TapOnTop("Main/Top/Drawer/Others/TogSound");
    EXPECT_FALSE(Game::GameManager::IsVibrate());
    EXPECT_TRUE(Shown("Main/Top/Drawer/Others/TogSound/Off"));
    EXPECT_FALSE(Shown("Main/Top/Drawer/Others/TogSound/On"));
    TapOnTop("Main/Top/Drawer/Others/TogSound");
    EXPECT_TRUE(Game::GameManager::IsVibrate());
    EXPECT_TRUE(Shown("Main/Top/Drawer/Others/TogSound/On"));
}

TEST_F(Drawer, SwitchesStartFromWhatWasStored) {
    Engine::StoredSettings::Shared().SetFloat("MusicVol", 0);
    Game::GameManager::SetIsVibrate(false);
    OpenMenu();
    EXPECT_FALSE(Board().togMusic->IsOn());
    EXPECT_FALSE(Board().togSound->IsOn());
    EXPECT_TRUE(Shown("Main/Top/Drawer/Others/TogMusic/Off"));
    EXPECT_TRUE(Shown("Main/Top/Drawer/Others/TogSound/Off"));
    // Turned off at creation, the music switch takes the effect channel along.
    EXPECT_EQ(SfxVolume(), 0);
}

TEST_F(Drawer, OpeningTheDrawerCatchesUpWithSwitchesChangedElsewhere) {
    OpenMenu();
    UI::AudioManager::Ins()->MusicPlayer->SetVol(0);
    Game::GameManager::SetIsVibrate(false);
    TapOnTop("Main/Top/BtnOthers");
    EXPECT_FALSE(Board().togMusic->IsOn());
    EXPECT_FALSE(Board().togSound->IsOn());
    EXPECT_TRUE(Shown("Main/Top/Drawer/Others/TogMusic/Off"));
    EXPECT_TRUE(Shown("Main/Top/Drawer/Others/TogSound/Off"));
}

}  // namespace
