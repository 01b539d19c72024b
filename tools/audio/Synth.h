#pragma once
// Renders a score to samples: every note of every track is a voice of its instrument, summed.
#include <vector>

#include "tools/audio/Score.h"

namespace AudioTools {

// Exactly score.seconds long at score.sampleRate, mono, nominally within -1..1 (a loud score can
// exceed it; the caller decides what to do about that). The same score always gives the same
// samples: the noise is seeded per track.
std::vector<float> Render(const Score& score);

// The largest absolute sample.
float Peak(const std::vector<float>& samples);

}  // namespace AudioTools
