// The sound channels over the silent backend, with real clip files and a real settings file.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/files/AppFolders.h"
#include "engine/resources/Resources.h"
#include "engine/settings/StoredSettings.h"
#include "screens/home/audio/AudioManager.h"
#include "tests/engine/support/ScratchFolder.h"

namespace {

using namespace Engine;
using Engine::Testing::ScratchFolder;
using Engine::Testing::WriteFileForTest;

// Content with a click and two tracks, a settings folder of its own, and a silent backend; the
// process's folders and resources are put back afterwards.
struct Sound {
    ScratchFolder content;
    ScratchFolder data;
    // The shared resources hold this object's address from the constructor to the destructor, so a
    // Sound must not be moved or copied in between.
    NullAudio audio;
    // These three initialisers run before the constructor's body, so they capture the process's
    // state before the body replaces it.
    std::filesystem::path previousContent = AppFolders::ContentPath();
    std::filesystem::path previousData = AppFolders::PersistentDataPath();
    LoadContext previousContext = Resources::Shared().Context();

    Sound() {
        std::filesystem::create_directories(content / "Audio");
        // Each file holds just its own name as text; the tests look at paths, counts and volumes,
        // not at samples.
        for (const char* clip : {"click.wav", "Music1.ogg", "Music2.ogg"})
            WriteFileForTest(content / "Audio" / clip, clip);
        AppFolders::SetContentPath(content.Path());
        AppFolders::SetPersistentDataPath(data.Path());
        // Closed once the data folder has changed, so the next use opens the settings in the
        // scratch folder and not those already loaded.
        StoredSettings::CloseShared();
        Resources::Shared().Clear();
        Resources::Shared().SetContext({nullptr, &audio});
        UI::RegisterAudioManagerTypes();
    }
    // Members are destroyed after this body, so the settings and clips are let go while the
    // scratch folders and the backend still exist.
    ~Sound() {
        StoredSettings::CloseShared();
        Resources::Shared().Clear();
        Resources::Shared().SetContext(previousContext);
        AppFolders::SetContentPath(previousContent);
        AppFolders::SetPersistentDataPath(previousData);
    }
    std::string Music() const {
        return audio.Music() ? audio.PathOf(audio.Music()).filename().string() : "";
    }
};

// The manager's object as a scene builds it: two player children with their own sources.
struct Scene {
    // Declared first because the initialisers below create nodes, and destroyed last for the same
    // reason.
    World world;
    UI::AudioManager* manager = Node::Create("AudioManager")->AddComponent<UI::AudioManager>();
    UI::AudioPlayer* music = Player("MusicVol", true);
    UI::AudioPlayer* sfx = Player("SfxVol", false);

    Scene() {
        manager->MusicPlayer = music;
        manager->SfxPlayer = sfx;
    }
    // The key serves as both the node's name and the name the volume is stored under.
    UI::AudioPlayer* Player(const std::string& key, bool loop) {
        // Built inactive so the key is in place before the player reads its stored volume.
        Node* node = Node::Create(key);
        node->SetActive(false);
        node->AddComponent<AudioSource>()->SetLoop(loop);
        auto* player = node->AddComponent<UI::AudioPlayer>();
        player->saveKey = key;
        node->SetActive(true);
        return player;
    }
};

TEST(AudioManager, VolumesAreStoredAndComeBackAfterARestart) {
    // Built before any scene and so destroyed after it, which keeps the backend alive for as long
    // as the players.
    Sound s;
    {
        Scene first;
        // Nothing stored yet: both channels at full volume.
        EXPECT_FLOAT_EQ(first.music->Vol(), 1);
        EXPECT_FLOAT_EQ(first.sfx->Vol(), 1);
        first.music->SetVol(0.25f);
        first.sfx->SetVol(0);
        StoredSettings::Shared().Save();
    }
    // With the first scene gone and the shared settings closed, the second scene can get the
    // volumes only from the file.
    StoredSettings::CloseShared();
    Scene second;
    EXPECT_FLOAT_EQ(second.music->Vol(), 0.25f);
    // The restored volume must reach the source that plays, not just the player's own record.
    EXPECT_FLOAT_EQ(second.music->Source()->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(second.sfx->Vol(), 0);
}

TEST(AudioManager, EachChannelPlaysAtItsOwnVolumeAndNotAtAll) {
    Sound s;
    Scene scene;
    scene.sfx->SetVol(0.5f);
    scene.manager->PlaySfx("Audio/click");
    EXPECT_EQ(s.audio.EffectsPlayed(), 1u);
    EXPECT_FLOAT_EQ(s.audio.LastEffectVolume(), 0.5f);

    scene.sfx->SetVol(0);
    scene.manager->PlaySfx("Audio/click");
    // At volume 0 nothing is sent to the backend at all, so the count stays at 1.
    EXPECT_EQ(s.audio.EffectsPlayed(), 1u);

    scene.music->SetVol(0.75f);
    scene.music->Play("Audio/Music2");
    EXPECT_EQ(s.Music(), "Music2.ogg");
    EXPECT_TRUE(s.audio.MusicLoops());
    EXPECT_FLOAT_EQ(s.audio.MusicVolume(), 0.75f);
    // A new track replaces the old one rather than playing over it.
    scene.music->Play("Audio/Music1");
    EXPECT_EQ(s.Music(), "Music1.ogg");
}

TEST(AudioManager, AMissingClipIsLoggedAndNothingElseChanges) {
    Sound s;
    Scene scene;
    LogRecorder log;
    // Neither this clip nor the track below is among the three files in the content folder.
    scene.manager->PlaySfx("Audio/BallUp");
    scene.music->Play("Audio/Nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio/BallUp"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio/Nowhere"));
    EXPECT_EQ(s.audio.EffectsPlayed(), 0u);
    EXPECT_FALSE(s.audio.MusicPlaying());
    // A clip that exists still plays afterwards, so the failed load left the channel usable.
    scene.manager->PlaySfx("Audio/click");
    EXPECT_EQ(s.audio.EffectsPlayed(), 1u);
}

TEST(AudioManager, RandomMusicDrawsEveryTrackOfTheList) {
    Sound s;
    Scene scene;
    // A fixed seed makes the draws repeatable. With two tracks, 32 fair draws would miss one of
    // them about once in 2^31 runs.
    Random::Seed(7);
    std::set<std::string> heard;
    for (int i = 0; i < 32; ++i) {
        scene.manager->PlayRandomMusic();
        heard.insert(s.Music());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"Music1.ogg", "Music2.ogg"}));
}

TEST(AudioManager, ARewardedVideoSilencesMusicOnlyWhenItWasOn) {
    struct Case {
        float before;
        float during;
        float after;
        bool trackAfter;
    };
    // Full volume is muted for the video and then restored, with a track started. Music at 0 or at
    // 0.5 keeps its volume throughout, and no track starts.
    for (const Case c :
         {Case{1, 0, 1, true}, Case{0, 0, 0, false}, Case{0.5f, 0.5f, 0.5f, false}}) {
        // Built anew for each row, so no stored volume or playing track carries over.
        Sound s;
        Scene scene;
        scene.music->SetVol(c.before);
        scene.manager->VideoPlayStart();
        EXPECT_FLOAT_EQ(scene.music->Vol(), c.during) << "music at " << c.before;
        // The mute is written to the settings as well. The fallback of -1 is no valid volume, so a
        // missing key fails the check.
        EXPECT_FLOAT_EQ(StoredSettings::Shared().GetFloat("MusicVol", -1), c.during)
            << "music at " << c.before;
        scene.manager->VideoPlayCancel();
        EXPECT_FLOAT_EQ(scene.music->Vol(), c.after) << "music at " << c.before;
        // Nothing played before the video, so a track heard now was started by the calls above.
        EXPECT_EQ(s.audio.MusicPlaying(), c.trackAfter) << "music at " << c.before;
    }
}

}  // namespace
