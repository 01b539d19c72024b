/*
 * Builds a whole WAV file in memory: EncodeWav writes a 44-byte header through the small Put
 * helpers, which store numbers low byte first as RIFF requires, and then one 16-bit value for each
 * sample.
 */
#include "tools/audio/WavFile.h"

#include <algorithm>
#include <cmath>

namespace AudioTools {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Byte by byte: GCC 12 reports a range insert into the freshly reserved vector as an overflow.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    // The array length of 5 counts the terminating zero, which is not written.
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(tag[k]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    constexpr std::uint16_t CHANNELS = 1;
    constexpr std::uint16_t BITS = 16;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size covers what follows the field itself: 36 more header bytes and the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, CHANNELS);
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate) * CHANNELS * BITS / 8);
    Put16(out, CHANNELS * BITS / 8);
    Put16(out, BITS);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Scaling by 32767 sends 1 to 32767 and -1 to -32767, so both ends fit in 16 bits; 0.5
        // gives 16383.5, rounded to 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

}  // namespace AudioTools
