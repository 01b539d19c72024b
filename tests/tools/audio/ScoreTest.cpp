/*
 * Checks the three steps from a sound's source text to a Score: a note name to its frequency, a
 * line of notes to chords with lengths in beats, and a JSON source to instruments, tracks and a
 * length in seconds. The first two report bad input with std::invalid_argument. ParseScore must
 * report everything as std::runtime_error, even a bad note inside a track, and its message has to
 * name what was wrong.
 */
#include "tools/audio/Score.h"

#include <gtest/gtest.h>

#include <string>

namespace AudioTools {
namespace {

struct NoteCase {
    const char* name;
    double hertz;
};

// Each semitone is a factor of 2^(1/12). C4 lies nine below A4, so 440 * 2^(-9/12) = 261.6256. The
// octave number changes at C, which makes Cb4 the same pitch as B3.
TEST(NoteFrequency, FollowsEqualTemperamentFromA440) {
    for (const NoteCase& c :
         {NoteCase{"A4", 440.0}, NoteCase{"A5", 880.0}, NoteCase{"A3", 220.0},
          NoteCase{"C4", 261.6256}, NoteCase{"C#4", 277.1826}, NoteCase{"Db4", 277.1826},
          NoteCase{"B3", 246.9417}, NoteCase{"Cb4", 246.9417}, NoteCase{"G2", 97.9989},
          NoteCase{"E7", 2637.0205}, NoteCase{"C10", 16744.0362}}) {
        EXPECT_NEAR(NoteFrequency(c.name), c.hertz, 0.001) << c.name;
    }
    // Lower-case letters, a missing octave, a negative octave and trailing characters are all
    // refused.
    for (const char* bad : {"", "A", "H4", "a4", "C#", "Cx4", "C4.5", "C-1"}) {
        EXPECT_THROW(NoteFrequency(bad), std::invalid_argument) << bad;
    }
}

TEST(ParseNotes, ReadsNotesRestsChordsAndSkipsBarLines) {
    // Gives four entries: the bar line adds none, and the line break separates notes as a space
    // does.
    const auto notes = ParseNotes("A4/1 | r/0.5 C4+E4+G4/2\n  A5/0.25");
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].frequencies.size(), 1u);
    EXPECT_TRUE(notes[1].frequencies.empty());
    EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
    ASSERT_EQ(notes[2].frequencies.size(), 3u);
    // The chord keeps its written order, so the third frequency is G4, two semitones below A4: 440
    // * 2^(-2/12) = 391.995.
    EXPECT_NEAR(notes[2].frequencies[2], 391.995, 0.001);
    EXPECT_DOUBLE_EQ(notes[3].beats, 0.25);
    // A length is required and must be above zero, and a "+" needs a note on both sides.
    for (const char* bad : {"A4", "A4/", "A4/0", "A4/-1", "A4/x", "A4+/1", "+A4/1", "Q4/1"}) {
        EXPECT_THROW(ParseNotes(bad), std::invalid_argument) << bad;
    }
}

TEST(ParseScore, TakesTheLengthFromSecondsOrFromBars) {
    const char* effect =
        R"({"seconds":0.25,"instruments":{"a":{}},"tracks":[{"instrument":"a","notes":"A4/0.1"}]})";
    EXPECT_DOUBLE_EQ(ParseScore(effect).seconds, 0.25);
    const Score music = ParseScore(
        R"({"tempo":80,"bars":8,"beatsPerBar":4,"loop":true,"instruments":{"a":{"wave":"saw","lowpass":900}},
            "tracks":[{"instrument":"a","notes":"C4/32"}]})");
    // 8 bars * 4 beats * 60 / 80 beats a minute = 24 seconds.
    EXPECT_DOUBLE_EQ(music.seconds, 24.0);
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.instruments.at("a").wave, Wave::Saw);
    EXPECT_DOUBLE_EQ(music.instruments.at("a").lowpass, 900);
}

TEST(ParseScore, RefusesMalformedSourcesSayingWhy) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each source is paired with a word its message must contain. The first gives neither seconds
    // nor bars.
    for (
        const Case& c : {
            Case{R"({"instruments":{},"tracks":[]})", "bars"},
            Case{R"({"seconds":0,"instruments":{},"tracks":[]})", "length"},
            Case{R"({"seconds":1,"tempo":0,"instruments":{},"tracks":[]})", "tempo"},
            Case{R"({"seconds":1,"instruments":{"a":{"wave":"organ"}},"tracks":[]})", "organ"},
            Case{R"({"seconds":1,"instruments":{"a":{"decay":-1}},"tracks":[]})", "decay"},
            Case{R"({"seconds":1,"instruments":{},"tracks":[{"instrument":"b","notes":"A4/1"}]})",
                 "\"b\""},
            Case{
                R"({"seconds":1,"instruments":{"a":{}},"tracks":[{"instrument":"a","notes":"A4"}]})",
                "A4"},
            Case{R"({"seconds":1,"sampleRate":100,"instruments":{},"tracks":[]})", "sampleRate"},
            Case{"{", "not a sound source"},
        }) {
        // ADD_FAILURE does not return, so the remaining cases still run after one is wrongly
        // accepted. It throws nothing the handler below could catch.
        try {
            ParseScore(c.json);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace AudioTools
