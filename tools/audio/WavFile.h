#pragma once
// 16-bit PCM mono WAV files, which SDL_mixer plays directly.
#include <cstdint>
#include <vector>

namespace AudioTools {

// Samples are clamped to -1..1 and rounded to 16 bits.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace AudioTools
