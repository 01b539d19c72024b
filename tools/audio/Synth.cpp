/*
 * Mixes a score into one buffer of float samples. Render lays each track's notes end to end and
 * calls AddVoice for every frequency of a note that starts inside the clip. AddVoice runs an
 * oscillator through a low-pass filter and the envelope from Level, and adds the result to what
 * the buffer already holds. Within a track the voices share one noise source, which runs on from
 * voice to voice.
 */
#include "tools/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace AudioTools {
namespace {

constexpr double VIBRATO_HZ = 5.5;
constexpr double END_FADE_SECONDS = 0.003;

// The level of the attack-decay-sustain part of the envelope t seconds into a note.
double Level(const Instrument& i, double t) {
    // With an attack or decay of 0 its branch is not taken, so neither division meets a zero. With
    // the default instrument, t = 0.055 leaves 0.05 s of decay and gives 1 - 0.3 * 0.05 / 0.1 =
    // 0.85.
    if (t < i.attack) return t / i.attack;
    t -= i.attack;
    if (t < i.decay) return 1 - (1 - i.sustain) * t / i.decay;
    return i.sustain;
}

// A small deterministic noise source (xorshift), so a rebuilt clip is identical to the last.
class Noise {
public:
    // Xorshift can never leave the state 0, so a seed of 0 is replaced by 1.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

double Oscillator(Wave wave, double phase, Noise& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi * phase);
        case Wave::Triangle:
            return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Square:
            return phase < 0.5 ? 1 : -1;
        case Wave::Saw:
            return 2 * phase - 1;
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

// Adds one voice (a note at one frequency) starting at `start` samples into the clip.
void AddVoice(std::vector<float>& out, const Score& score, const Instrument& i, double frequency,
              double held, long start, Noise& noise) {
    const double rate = score.sampleRate;
    // The release starts from the level reached when the note ends, so a note shorter than its
    // attack fades out without a jump.
    const double endLevel = Level(i, held);
    const long length = static_cast<long>(std::ceil((held + i.release) * rate));
    // An alpha of 1 makes filtered equal to the raw oscillator; a 1000 Hz cut-off at 44100 Hz
    // gives about 0.13.
    const double alpha = i.lowpass > 0 ? 1 - std::exp(-2 * std::numbers::pi * i.lowpass / rate) : 1;
    const double gain = i.gain * score.gain;
    double phase = 0;
    double filtered = 0;
    for (long n = 0; n < length; ++n) {
        const double t = n / rate;
        const double envelope =
            t < held ? Level(i, t) : endLevel * std::max(0.0, 1 - (t - held) / i.release);
        const double bend = i.glide * std::min(t / held, 1.0) +
                            i.vibrato * std::sin(2 * std::numbers::pi * VIBRATO_HZ * t);
        // The phase is summed step by step because the frequency changes during the note; a bend
        // of 12 semitones doubles the step.
        phase += frequency * std::pow(2.0, bend / 12) / rate;
        phase -= std::floor(phase);
        filtered += alpha * (Oscillator(i.wave, phase, noise) - filtered);
        long at = start + n;
        if (at >= static_cast<long>(out.size())) {
            if (!score.loop) break;
            // A long tail may wrap more than once, hence the remainder: in a clip of 44100
            // samples, position 44200 lands on 100.
            at %= static_cast<long>(out.size());
        }
        out[static_cast<std::size_t>(at)] += static_cast<float>(filtered * envelope * gain);
    }
}

}  // namespace

std::vector<float> Render(const Score& score) {
    std::vector<float> out(static_cast<std::size_t>(std::lround(score.seconds * score.sampleRate)));
    const double secondsPerBeat = 60.0 / score.tempo;
    std::uint32_t seed = 1;
    for (const Track& track : score.tracks) {
        const Instrument& instrument = score.instruments.at(track.instrument);
        Noise noise(seed++ * 2654435761u);
        double time = 0;
        for (const Note& note : track.notes) {
            const double held = note.beats * secondsPerBeat;
            const long start = std::lround(time * score.sampleRate);
            for (double frequency : note.frequencies) {
                // This test also keeps an empty buffer away from the remainder in AddVoice, which
                // would divide by 0.
                if (start < static_cast<long>(out.size()))
                    AddVoice(out, score, instrument, frequency, held, start, noise);
            }
            time += held;
        }
    }
    if (!score.loop) {
        // A clip cut off mid-tone would click; let it die away over its last few milliseconds.
        const std::size_t fade =
            std::min(out.size(), static_cast<std::size_t>(END_FADE_SECONDS * score.sampleRate));
        // k counts back from the end, so the last sample becomes 0. At 44100 Hz the fade covers
        // 132 samples.
        for (std::size_t k = 0; k < fade; ++k)
            out[out.size() - 1 - k] *= static_cast<float>(k) / fade;
    }
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace AudioTools
