/*
 * Turns the bytes of a 16-bit PCM WAV into its format and samples. ReadWav checks the RIFF header,
 * then steps from chunk to chunk until "data", using Read16 and Read32 for the little-endian
 * numbers. The format chunk has to come first, because it says how the samples are stored.
 */
#pragma once
// Reads back the WAV files the synthesiser writes, so tests can check what was packaged.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace AudioTools::Testing {

struct Wav {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    // Left in file order, so more than one channel would be interleaved.
    std::vector<std::int16_t> samples;
};

// The caller makes sure four bytes are there. The top byte is widened to unsigned first, since a
// value of 128 or more shifted by 24 would reach an int's sign bit.
inline std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

inline std::uint16_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Walks the RIFF chunks, so it reads any PCM WAV and not just the layout the writer happens to use.
inline Wav ReadWav(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error("not a WAV file");
    }
    Wav wav;
    bool haveFormat = false;
    // Eight bytes must remain for a chunk's tag and size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag(reinterpret_cast<const char*>(bytes.data() + at), 4);
        const std::uint32_t size = Read32(bytes, at + 4);
        if (at + 8 + size > bytes.size())
            throw std::runtime_error("chunk " + tag + " runs past the end");
        if (tag == "fmt ") {
            if (Read16(bytes, at + 8) != 1) throw std::runtime_error("not PCM");
            wav.channels = Read16(bytes, at + 10);
            wav.sampleRate = static_cast<int>(Read32(bytes, at + 12));
            wav.bitsPerSample = Read16(bytes, at + 22);
            haveFormat = true;
        } else if (tag == "data") {
            if (!haveFormat || wav.bitsPerSample != 16)
                throw std::runtime_error("data before a 16-bit format");
            // A last odd byte is dropped, as it makes no whole sample.
            for (std::size_t k = 0; k + 1 < size; k += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(Read16(bytes, at + 8 + k)));
            }
            return wav;
        }
        // RIFF pads chunks to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("no data chunk");
}

}  // namespace AudioTools::Testing
