// synth: renders a sound source (JSON score) to a WAV file.
//   synth SOURCE.json OUT.wav
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "tools/audio/Score.h"
#include "tools/audio/Synth.h"
#include "tools/audio/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth SOURCE.json OUT.wav\n";
        return EXIT_FAILURE;
    }
    try {
        const AudioTools::Score score =
            AudioTools::ParseScore(KPlugin::Files::ReadFileText(argv[1]));
        const std::vector<float> samples = AudioTools::Render(score);
        // Clipping distorts audibly; the source should be turned down rather than the clip
        // squashed.
        if (const float peak = AudioTools::Peak(samples); peak > 1.0f) {
            throw std::runtime_error("the mix peaks at " + std::to_string(peak) +
                                     " and would clip: lower \"gain\"");
        }
        KPlugin::Files::WriteFileAtomically(argv[2],
                                            AudioTools::EncodeWav(samples, score.sampleRate));
        return EXIT_SUCCESS;
    } catch (const std::exception& e) {
        std::cerr << "synth: " << argv[1] << ": " << e.what() << "\n";
        return EXIT_FAILURE;
    }
}
