/*
 * Turns the JSON text of a score into the Score that Render plays, refusing malformed input on the
 * way. ParseScore reads the clip's settings, then the instruments, then the tracks, and hands each
 * track's note string to ParseNotes, which splits it into items and has NoteFrequency convert each
 * pitch. Faults in the text are thrown where they are found, and leave ParseScore as
 * std::runtime_error.
 */
#include "tools/audio/Score.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace AudioTools {
namespace {

// Names match exactly, in lower case. A new wave needs a line here, a place in the message and a
// case in Oscillator.
Wave WaveNamed(const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    throw std::runtime_error("unknown wave \"" + name + "\" (sine, triangle, square, saw, noise)");
}

double Positive(const nlohmann::json& object, const char* key, double fallback) {
    const double value = object.value(key, fallback);
    // Zero passes. The test is negated so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0))
        throw std::runtime_error(std::string("\"") + key + "\" must not be negative");
    return value;
}

// Each numeric field passes its own default as the fallback, so a key left out of the JSON keeps
// the value set in Instrument.
Instrument ReadInstrument(const nlohmann::json& j) {
    Instrument i;
    i.wave = WaveNamed(j.value("wave", std::string("sine")));
    i.attack = Positive(j, "attack", i.attack);
    i.decay = Positive(j, "decay", i.decay);
    i.sustain = Positive(j, "sustain", i.sustain);
    i.release = Positive(j, "release", i.release);
    i.gain = Positive(j, "gain", i.gain);
    // Not run through Positive, because a negative glide is valid.
    i.glide = j.value("glide", i.glide);
    i.vibrato = Positive(j, "vibrato", i.vibrato);
    i.lowpass = Positive(j, "lowpass", i.lowpass);
    return i;
}

double ReadBeats(std::string_view text, std::string_view item) {
    try {
        std::size_t used = 0;
        const double beats = std::stod(std::string(text), &used);
        // used counts the characters std::stod consumed, so "2x" stops after 1 of 2 and is
        // refused.
        if (used == text.size() && beats > 0) return beats;
    } catch (const std::logic_error&) {}
    throw std::invalid_argument("note \"" + std::string(item) +
                                "\" needs a positive length in beats after \"/\"");
}

}  // namespace

double NoteFrequency(std::string_view name) {
    static constexpr int SEMITONE[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const auto fail = [&] {
        return std::invalid_argument("not a note name: \"" + std::string(name) + "\"");
    };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw fail();
    int semitone = SEMITONE[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    // Catches "C#", which has an accidental but no octave.
    if (at >= name.size()) throw fail();
    int octave = 0;
    for (; at < name.size(); ++at) {
        if (name[at] < '0' || name[at] > '9') throw fail();
        octave = octave * 10 + (name[at] - '0');
    }
    // Semitones above A4, the 9 being A's place counted from C. "C#5" gives 12 + 1 - 9 = 4, about
    // 554.4 Hz; "Eb3" gives -12 + 3 - 9 = -18, about 155.6 Hz.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

std::vector<Note> ParseNotes(std::string_view text) {
    std::vector<Note> notes;
    std::istringstream items{std::string(text)};
    for (std::string item; items >> item;) {
        if (item == "|") continue;
        const std::size_t slash = item.find('/');
        if (slash == std::string::npos)
            throw std::invalid_argument("note \"" + item + "\" has no \"/BEATS\"");
        Note note;
        note.beats = ReadBeats(std::string_view(item).substr(slash + 1), item);
        const std::string pitches = item.substr(0, slash);
        // A rest skips the pitch loop and leaves frequencies empty, so it only takes up time.
        if (pitches != "r") {
            std::size_t start = 0;
            // The <= lets an empty last piece through, so "C4+" reaches NoteFrequency with "" and
            // fails instead of passing as "C4".
            for (std::size_t plus; start <= pitches.size(); start = plus + 1) {
                plus = pitches.find('+', start);
                if (plus == std::string::npos) plus = pitches.size();
                note.frequencies.push_back(
                    NoteFrequency(std::string_view(pitches).substr(start, plus - start)));
            }
        }
        notes.push_back(std::move(note));
    }
    return notes;
}

Score ParseScore(std::string_view json) {
    try {
        const nlohmann::json j = nlohmann::json::parse(json);
        Score score;
        score.sampleRate = j.value("sampleRate", score.sampleRate);
        score.tempo = j.value("tempo", score.tempo);
        score.loop = j.value("loop", false);
        score.gain = Positive(j, "gain", score.gain);
        if (score.sampleRate < 8000 || score.sampleRate > 96000)
            throw std::runtime_error("\"sampleRate\" out of range");
        if (!(score.tempo > 0)) throw std::runtime_error("\"tempo\" must be positive");
        if (j.contains("seconds")) {
            score.seconds = j["seconds"].get<double>();
        } else {
            // Four bars of 4 beats at tempo 120 last 4 * 4 * 60 / 120 = 8 seconds. The division
            // relies on the tempo check above.
            score.seconds =
                j.at("bars").get<double>() * j.at("beatsPerBar").get<double>() * 60.0 / score.tempo;
        }
        if (!(score.seconds > 0) || score.seconds > 600)
            throw std::runtime_error("the clip's length must lie in (0, 600] seconds");
        for (const auto& [name, instrument] : j.at("instruments").items()) {
            score.instruments[name] = ReadInstrument(instrument);
        }
        for (const nlohmann::json& t : j.at("tracks")) {
            Track track{t.at("instrument").get<std::string>(),
                        ParseNotes(t.at("notes").get<std::string>())};
            // Needs the instruments to be read first. Render fetches them with at(), which would
            // throw on an unknown name.
            if (!score.instruments.count(track.instrument)) {
                throw std::runtime_error("a track plays the unknown instrument \"" +
                                         track.instrument + "\"");
            }
            score.tracks.push_back(std::move(track));
        }
        return score;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("not a sound source: ") + e.what());
    } catch (const std::invalid_argument& e) {
        // ParseNotes and NoteFrequency throw std::invalid_argument; it is converted so that
        // callers meet the one type the header promises.
        throw std::runtime_error(e.what());
    }
}

}  // namespace AudioTools
