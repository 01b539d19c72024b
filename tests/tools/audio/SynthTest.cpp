/*
 * Renders small scores built in code and measures the samples: their number, pitch, level, tails
 * and repeatability. OneNote fixes the rate at 8000, so a sample's index is its time in seconds
 * times 8000, and Steady gives a nearly flat envelope that makes the expected level simple. The
 * last test encodes samples as a WAV and reads them back with ReadWav.
 */
#include "tools/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/tools/audio/WavReader.h"
#include "tools/audio/WavFile.h"

namespace AudioTools {
namespace {

// The tempo stays at Score's default, and the tests count one beat as one second: "A4/1" fills a
// clip of 1.0.
Score OneNote(Instrument instrument, const char* notes, double seconds, bool loop = false) {
    Score score;
    score.sampleRate = 8000;
    score.seconds = seconds;
    score.loop = loop;
    score.instruments["i"] = instrument;
    score.tracks.push_back({"i", ParseNotes(notes)});
    return score;
}

// Edges of a millisecond and full sustain keep the note at its gain almost throughout, so its peak
// should be 0.5.
Instrument Steady(Wave wave = Wave::Sine) {
    Instrument i;
    i.wave = wave;
    i.attack = 0.001;
    i.decay = 0.001;
    i.sustain = 1;
    i.release = 0.001;
    i.gain = 0.5;
    return i;
}

// Counts one crossing for each cycle of a sine. The upper bound must not exceed the number of
// samples.
int UpwardZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t k = from + 1; k < to; ++k) count += s[k - 1] < 0 && s[k] >= 0;
    return count;
}

TEST(Render, IsExactlyAsLongAsTheScoreSays) {
    for (double seconds : {0.07, 0.5, 1.0, 2.2}) {
        // Rounded, since 0.07 * 8000 need not come out as exactly 560 in floating point.
        EXPECT_EQ(Render(OneNote(Steady(), "A4/0.05", seconds)).size(), std::lround(seconds * 8000))
            << seconds;
    }
}

TEST(Render, PlaysTheNoteAtItsPitchAndLevel) {
    const std::vector<float> s = Render(OneNote(Steady(), "A4/1", 1.0));
    // 440 Hz over the middle half second.
    EXPECT_NEAR(UpwardZeroCrossings(s, 2000, 6000), 220, 2);
    EXPECT_NEAR(Peak(s), 0.5, 0.01);
}

TEST(Render, GlidesTheWholeIntervalOverTheNote) {
    Instrument up = Steady();
    up.glide = 12;  // an octave up by the note's end
    const std::vector<float> s = Render(OneNote(up, "A4/1", 1.0));
    // 800 samples are 0.1 s, or 44 cycles at 440 Hz. The window's middle is 0.05 of the way up the
    // octave, hence the factor 2^0.05. The last window mirrors this below 880 Hz.
    EXPECT_NEAR(UpwardZeroCrossings(s, 0, 800), 44 * std::pow(2.0, 0.05), 3);
    EXPECT_NEAR(UpwardZeroCrossings(s, 7200, 8000), 88 * std::pow(2.0, -0.05), 3);
}

TEST(Render, LoopsCarryTailsRoundToTheStartAndEffectsCutThem) {
    Instrument long_release = Steady();
    long_release.release = 0.2;
    // The note ends with the clip; its release sounds after the end.
    const std::vector<float> looped = Render(OneNote(long_release, "r/0.5 A4/0.5", 1.0, true));
    const std::vector<float> cut = Render(OneNote(long_release, "r/0.5 A4/0.5", 1.0, false));
    const auto loudest = [](const std::vector<float>& s, std::size_t from, std::size_t to) {
        float peak = 0;
        for (std::size_t k = from; k < to; ++k) peak = std::max(peak, std::abs(s[k]));
        return peak;
    };
    // The first 400 samples fall in the rest, so any sound there is the release of 1600 samples
    // carried round from the end. Without the loop they must be exactly zero.
    EXPECT_GT(loudest(looped, 0, 400), 0.2f);
    EXPECT_EQ(loudest(cut, 0, 400), 0.0f);
    EXPECT_EQ(cut.back(), 0.0f) << "an effect fades to silence at its end";
}

TEST(Render, GivesTheSameNoiseEveryTime) {
    const Score score = OneNote(Steady(Wave::Noise), "C4/0.5", 0.5);
    const std::vector<float> a = Render(score);
    // Compared for exact equality: the noise may not depend on the clock or on state left by an
    // earlier call.
    EXPECT_EQ(a, Render(score));
    EXPECT_GT(Peak(a), 0.3f);
}

TEST(EncodeWav, WritesMonoSixteenBitPcmAndClampsLoudSamples) {
    const std::vector<std::uint8_t> bytes = EncodeWav({0.0f, 0.5f, -0.5f, 2.0f, -2.0f}, 22050);
    const Testing::Wav wav = Testing::ReadWav(bytes);
    // A header of 44 bytes, then five samples of two bytes.
    EXPECT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.bitsPerSample, 16);
    // The limits are symmetrical: -2 becomes -32767, not -32768.
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767}));
}

}  // namespace
}  // namespace AudioTools
