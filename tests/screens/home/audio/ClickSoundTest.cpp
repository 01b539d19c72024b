// The click of a button and the sound of a panel appearing, on the first scene's effect channel,
// with fingers landing where a player's would.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/home/audio/PlaySfxOnEnable.h"
#include "screens/settings/SettingDialog.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

using Engine::PointerEvent;
using Engine::PointerPhase;
using Engine::PointerSource;

// Sends touch events to a switch in the settings dialog and reads the effect count, the last clip
// and its volume from the audio backend. The constructor opens the menu and the dialog and lets
// half a second pass before a finger lands. Finger feeds one phase and steps once so that it is
// handled; a click is a Down followed by an Up. Tests compare with a count taken beforehand, since
// sounds may already have played by then.
class ClickSoundTest : public TestSupport::ScreenFixture {
protected:
    ClickSoundTest() {
        OpenMenu();
        UI::SettingDialog::Show();
        Advance(0.5);
    }
    void Finger(PointerPhase phase, Engine::Point pixel) {
        Feed(PointerEvent{phase, 1, pixel, PointerSource::Touch});
        Step();
    }
    // The vibration switch: a click on it keeps the dialog open.
    Engine::Point Switch() { return PixelOf(*TopScreen()->Find("Content/BtnVibrate")); }
    std::string LastEffect() { return Audio().PathOf(Audio().LastEffect()).filename().string(); }
};

TEST_F(ClickSoundTest, TheClickSoundsWhenTheFingerLiftsOnTheButtonNotWhenItPresses) {
    const std::size_t before = Audio().EffectsPlayed();
    Finger(PointerPhase::Down, Switch());
    // The finger stays down for more steps, so a sound that comes late after the press would be
    // caught too.
    Step(5);
    EXPECT_EQ(Audio().EffectsPlayed(), before) << "a press alone is silent";
    Finger(PointerPhase::Up, Switch());
    ASSERT_EQ(Audio().EffectsPlayed(), before + 1);
    // Searching back from position 0 is a prefix test, so the file's extension does not matter.
    EXPECT_EQ(LastEffect().rfind("click", 0), 0u) << LastEffect();
}

TEST_F(ClickSoundTest, AFingerThatSlidesOffBeforeLiftingMakesNoClick) {
    const std::size_t before = Audio().EffectsPlayed();
    const Engine::Point from = Switch();
    Finger(PointerPhase::Down, from);
    // The offset must carry the finger clear of the switch, and the lift happens at that same
    // spot.
    Finger(PointerPhase::Move, {from.x, from.y + 200});
    Finger(PointerPhase::Up, {from.x, from.y + 200});
    EXPECT_EQ(Audio().EffectsPlayed(), before);
}

TEST_F(ClickSoundTest, TheClickPlaysAtTheEffectVolumeAndNotAtAllWhenItIsOff) {
    const float volumes[] = {0, 0.5f, 1};
    for (const float volume : volumes) {
        UI::AudioManager::Ins()->SfxPlayer->SetVol(volume);
        const std::size_t before = Audio().EffectsPlayed();
        TapOnTop("Content/BtnVibrate");
        // At volume 0 the tap must add no effect at all, not a silent one.
        EXPECT_EQ(Audio().EffectsPlayed(), before + (volume > 0 ? 1 : 0)) << "volume " << volume;
        if (volume > 0) {
            EXPECT_FLOAT_EQ(Audio().LastEffectVolume(), volume);
        }
    }
}

TEST_F(ClickSoundTest, AnObjectThatPlaysOnShowPlaysEachTimeItIsShown) {
    Engine::Node* panel = Engine::Node::Create("Panel");
    panel->SetActive(false);
    // The clip is set while the panel is inactive, so it is in place when the panel is first
    // shown.
    panel->AddComponent<UI::PlaySfxOnEnable>()->clip = "Audio/Reward";
    const std::size_t before = Audio().EffectsPlayed();
    for (int shown = 1; shown <= 2; ++shown) {
        panel->SetActive(true);
        EXPECT_EQ(Audio().EffectsPlayed(), before + shown);
        EXPECT_EQ(LastEffect().rfind("Reward", 0), 0u) << LastEffect();
        panel->SetActive(false);
    }
}

}  // namespace
