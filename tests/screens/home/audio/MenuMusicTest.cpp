// The first scene starts its music with the game, on the music channel and at the volume the
// player left it at: heard by a new player, silent (and ready to be heard when switched on) for
// one who turned the music off.
#include <gtest/gtest.h>

#include <optional>

#include "engine/settings/StoredSettings.h"
#include "screens/home/audio/AudioManager.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

class MenuMusicTest : public TestSupport::ScreenFixture,
                      public ::testing::WithParamInterface<std::optional<float>> {
protected:
    // The settings file the last run left behind.
    MenuMusicTest() {
        Engine::StoredSettings::CloseShared();
        if (GetParam()) Engine::StoredSettings::Shared().SetFloat("MusicVol", *GetParam());
        Engine::StoredSettings::Shared().Save();
        Engine::StoredSettings::CloseShared();
    }
    ~MenuMusicTest() override { Engine::StoredSettings::CloseShared(); }
};

TEST_P(MenuMusicTest, MusicLoopsFromTheStartAtTheStoredVolume) {
    OpenMenu();
    ASSERT_TRUE(Audio().MusicPlaying()) << "nothing plays on the home screen";
    EXPECT_TRUE(Audio().MusicLoops());
    EXPECT_EQ(Audio().PathOf(Audio().Music()).stem().string(), "Music1");
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), GetParam().value_or(1));
    ASSERT_NE(UI::AudioManager::Ins(), nullptr);
    EXPECT_EQ(UI::AudioManager::Ins()->MusicList.size(), 2u) << "a video's random track needs them";
}

INSTANTIATE_TEST_SUITE_P(StoredVolumes, MenuMusicTest,
                         ::testing::Values(std::nullopt, std::optional<float>(0)),
                         [](const auto& test) { return test.param ? "Off" : "NothingStored"; });

}  // namespace
