/*
 * Checks which backend OpenAudio returns, an SdlAudio when a device opens or a NullAudio with one
 * logged warning when none does, and how each treats clips. SDL picks its driver from the
 * process-wide SDL_AUDIODRIVER variable, so a test that changes it sets it back to dummy before
 * its first assertion can end the test early. Each LogRecorder is created before OpenAudio so that
 * it catches the warning. The device admits one SdlAudio at a time, so each test lets go of its
 * backend when it ends.
 */
#include "engine/sdl/SdlAudio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "TempFolder.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// A tenth of a second of a 440 Hz tone: 16-bit mono PCM at 22050 Hz.
void WriteTone(const std::filesystem::path& file) {
    // Gives 2205 samples and 4410 bytes of data.
    const std::uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // A RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus 4410 is 4446.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The value goes through a signed type first, because converting a negative floating-point
        // number straight to an unsigned one is undefined. The peak of 8000 stays well inside 16
        // bits.
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159 * 440 / rate))));
    }
}

class SdlAudioTest : public TempFolder {};

TEST_F(SdlAudioTest, PlaysMusicAndEffectsOnTheDummyDevice) {
    WriteTone(dir_ / "tone.wav");
    LogRecorder log;
    std::unique_ptr<AudioBackend> audio = OpenAudio();
    ASSERT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    ClipId tone = audio->LoadClip(dir_ / "tone.wav");
    audio->SetMusicVolume(0.5f);
    audio->PlayMusic(tone, true);
    EXPECT_TRUE(audio->MusicPlaying());
    for (int i = 0; i < 20; ++i) audio->PlayEffect(tone, 0.8f);  // more than there are channels
    audio->PlayEffect(tone, 0);
    // Unloading a clip that is in use stops the music made from it, and its id is refused from
    // then on.
    audio->UnloadClip(tone);
    EXPECT_FALSE(audio->MusicPlaying());
    EXPECT_THROW(audio->PlayEffect(tone, 1), AudioError);
    EXPECT_THROW(SdlAudio(), AudioError);  // the device is taken
}

TEST_F(SdlAudioTest, RefusesMissingAndUndecodableClips) {
    std::ofstream(dir_ / "noise.wav") << "this is not a sound";
    SdlAudio audio;
    EXPECT_THROW(audio.LoadClip(dir_ / "missing.wav"), AudioError);
    // Loading accepts a file that exists without decoding it, so the bad content comes to light
    // when the clip is first played.
    ClipId noise = audio.LoadClip(dir_ / "noise.wav");
    EXPECT_THROW(audio.PlayEffect(noise, 1), AudioError);
    EXPECT_THROW(audio.PlayMusic(noise, false), AudioError);
    EXPECT_FALSE(audio.MusicPlaying());
}

TEST_F(SdlAudioTest, WithoutADeviceWarnsOnceAndPlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogRecorder log;
    std::unique_ptr<AudioBackend> audio = OpenAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(dynamic_cast<NullAudio*>(audio.get()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "playing silently"));

    // The silent backend still loads clips and remembers that music is on, so callers need no
    // special case.
    WriteTone(dir_ / "tone.wav");
    ClipId tone = audio->LoadClip(dir_ / "tone.wav");
    audio->PlayMusic(tone, false);
    audio->PlayEffect(tone, 1);
    EXPECT_TRUE(audio->MusicPlaying());
}

// Everything written to standard error while `run` runs.
std::string StandardErrorOf(const std::function<void()>& run, const std::filesystem::path& file) {
    std::fflush(stderr);
    // Redirects the file descriptor itself, which also catches what a C library prints. The
    // flushes on both sides keep earlier text out of the file and get the captured text into it
    // before the old descriptor returns.
    const int kept = dup(STDERR_FILENO);
    const int into = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(into, STDERR_FILENO);
    close(into);
    run();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SdlAudioTest, TheSoundLibraryKeepsOutOfTheTerminalWithoutASoundCard) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    LogRecorder log;
    std::unique_ptr<AudioBackend> audio;
    const std::string err = StandardErrorOf([&] { audio = OpenAudio(); }, dir_ / "stderr.txt");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    // On a machine with a sound card the device opens and ALSA has nothing to say.
    if (dynamic_cast<NullAudio*>(audio.get())) {
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "(ALSA: ")) << log.Lines()[0].text;
    }
}

}  // namespace
}  // namespace Engine
