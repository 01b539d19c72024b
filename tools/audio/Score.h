#pragma once
// The editable description of a sound: instruments (a waveform with an envelope) playing tracks of
// notes. content/audio/*.json are written in it; docs/architecture/art.md describes the format.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace AudioTools {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Instrument {
    Wave wave = Wave::Sine;
    double attack = 0.005;  // seconds from silence to full level
    double decay = 0.1;     // seconds from full level down to the sustain level
    double sustain = 0.7;   // level held while the note lasts, 0..1
    double release = 0.05;  // seconds from the note's end to silence
    double gain = 0.5;
    double glide = 0;    // semitones the pitch slides over the note (negative: down)
    double vibrato = 0;  // semitones of vibrato depth, at 5.5 Hz
    double lowpass = 0;  // cut-off of a one-pole low-pass filter in Hz; 0: none
};

struct Note {
    std::vector<double> frequencies;  // several for a chord, none for a rest
    double beats = 1;
};

struct Track {
    std::string instrument;
    std::vector<Note> notes;
};

struct Score {
    int sampleRate = 44100;
    double tempo = 60;   // beats a minute: at 60 a beat lasts a second
    double seconds = 0;  // the clip's exact length
    bool loop = false;   // tails past the end wrap round to the start, so the clip loops seamlessly
    double gain = 1;
    std::map<std::string, Instrument> instruments;
    std::vector<Track> tracks;
};

// The frequency of a note name: "A4" is 440 Hz, "C#5", "Eb3"; std::invalid_argument otherwise.
double NoteFrequency(std::string_view name);

// A track's notes: items "NAME/BEATS" separated by blanks, "r/BEATS" a rest, "C4+E4+G4/2" a chord;
// "|" between bars is ignored. Throws std::invalid_argument naming the item.
std::vector<Note> ParseNotes(std::string_view text);

// The clip's length comes from "seconds", or for music from "bars" x "beatsPerBar" beats at the
// tempo. Throws std::runtime_error for anything malformed, naming what is wrong.
Score ParseScore(std::string_view json);

}  // namespace AudioTools
