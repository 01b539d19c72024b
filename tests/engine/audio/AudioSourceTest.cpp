// Audio sources over the silent backend: what would be heard, and from which source.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AppFolders.h"
#include "engine/resources/Resources.h"
#include "tests/engine/support/ScratchFolder.h"

namespace {

using namespace Engine;
using Engine::Testing::ScratchFolder;
using Engine::Testing::WriteFileForTest;

// The process's resources reading a folder with two clips, loading them into a silent backend;
// everything is put back afterwards.
struct Sound {
    ScratchFolder content;
    NullAudio audio;
    // This and previousContext are read by initialisers, before the constructor body replaces the
    // shared values, so the destructor has the old ones to put back.
    std::filesystem::path previousContent = AppFolders::ContentPath();
    LoadContext previousContext = Resources::Shared().Context();
    // Declared after audio, so it is destroyed first and its sources can still reach the backend
    // as they end.
    World world;
    Node* node = Node::Create("Music");
    AudioSource* music = node->AddComponent<AudioSource>();

    Sound() {
        std::filesystem::create_directories(content / "Audio");
        // Plain text is enough, since the silent backend is asked only about paths, volumes and
        // play state.
        WriteFileForTest(content / "Audio" / "bgm.ogg", "music");
        WriteFileForTest(content / "Audio" / "click.wav", "click");
        AppFolders::SetContentPath(content.Path());
        // Emptied before the context changes, so clips loaded earlier are not handed out for this
        // backend.
        Resources::Shared().Clear();
        Resources::Shared().SetContext({nullptr, &audio});
        music->SetClip("Audio/bgm");
    }
    // The body runs before the members are destroyed, so the shared resources let go of the clips
    // and of the backend's address while audio still exists.
    ~Sound() {
        Resources::Shared().Clear();
        Resources::Shared().SetContext(previousContext);
        AppFolders::SetContentPath(previousContent);
    }
    std::string Playing() const {
        return audio.Music() ? audio.PathOf(audio.Music()).filename().string() : "";
    }
};

TEST(AudioSource, PlayPutsItsClipOnTheMusicStreamAtItsVolume) {
    Sound s;
    s.music->SetLoop(true);
    s.music->SetVolume(0.6f);
    s.music->Play();
    EXPECT_EQ(s.Playing(), "bgm.ogg");
    EXPECT_TRUE(s.audio.MusicLoops());
    EXPECT_FLOAT_EQ(s.audio.MusicVolume(), 0.6f);
    EXPECT_TRUE(s.music->IsPlaying());
    // Muting brings the stream to 0 while the source stays the one playing.
    s.music->SetMute(true);
    EXPECT_FLOAT_EQ(s.audio.MusicVolume(), 0);
    s.music->SetMute(false);
    s.music->SetVolume(2);
    // A volume of 2 is held to the upper limit of 1.
    EXPECT_FLOAT_EQ(s.audio.MusicVolume(), 1);
    s.music->Stop();
    EXPECT_FALSE(s.music->IsPlaying());
    EXPECT_FALSE(s.audio.MusicPlaying());
}

TEST(AudioSource, TheSourceThatPlayedLastOwnsTheStream) {
    Sound s;
    auto* other = Node::Create("Jingle")->AddComponent<AudioSource>();
    other->SetClip("Audio/click");
    s.music->Play();
    // There is a single music stream, so playing a second source takes it from the first.
    other->Play();
    EXPECT_EQ(s.Playing(), "click.wav");
    EXPECT_FALSE(s.music->IsPlaying());
    // The old owner can neither stop nor turn down what it no longer plays.
    s.music->SetVolume(0.1f);
    s.music->Stop();
    EXPECT_TRUE(other->IsPlaying());
    // The new owner never set a volume and plays at 1; the 0.1 set on the old owner would show
    // here if it got through.
    EXPECT_FLOAT_EQ(s.audio.MusicVolume(), 1);
    // A source that is switched off falls silent.
    other->GetNode()->SetActive(false);
    EXPECT_FALSE(s.audio.MusicPlaying());
}

TEST(AudioSource, OneShotsPlayOverTheMusicAtTheSourcesVolume) {
    Sound s;
    s.music->SetVolume(0.5f);
    s.music->PlayOneShot("Audio/click", 0.5f);
    EXPECT_EQ(s.audio.EffectsPlayed(), 1u);
    // The source's volume and the shot's own are multiplied: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(s.audio.LastEffectVolume(), 0.25f);
    EXPECT_EQ(s.audio.PathOf(s.audio.LastEffect()).filename(), "click.wav");
    s.music->SetMute(true);
    s.music->PlayOneShot("Audio/click");
    s.music->SetMute(false);
    s.music->SetVolume(0);
    s.music->PlayOneShot("Audio/click");
    // Shots from a muted source or one at volume 0 are not passed to the backend, so the count
    // stays at one.
    EXPECT_EQ(s.audio.EffectsPlayed(), 1u);
}

TEST(AudioSource, AMissingClipIsLoggedAndNothingPlays) {
    Sound s;
    LogRecorder log;
    // Replaces the bgm clip from the constructor; the failed load must not leave the old clip to
    // be played.
    s.music->SetClip("Audio/none");
    s.music->Play();
    s.music->PlayOneShot("Audio/gone");
    EXPECT_FALSE(s.audio.MusicPlaying());
    EXPECT_EQ(s.audio.EffectsPlayed(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio/none"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio/gone"));
}

TEST(AudioSource, WithoutABackendSourcesAreSilent) {
    Sound s;
    Resources::Shared().SetContext({});
    LogRecorder log;
    s.music->Play();
    s.music->PlayOneShot("Audio/click");
    EXPECT_FALSE(s.music->IsPlaying());
    // Having no backend is a normal state and not an error, so nothing is logged either.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
