// The sounds the build packaged: each clip the game plays exists, is as long as its source says,
// is audible without clipping, and the music loops without a click.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "foundation/files/FileRead.h"
#include "tests/tools/audio/WavReader.h"

namespace AudioTools {
namespace {

const std::filesystem::path CONTENT = std::filesystem::path(BALLSORT_BINARY_DIR) / "content";
const std::filesystem::path SOURCES =
    std::filesystem::path(BALLSORT_SOURCE_DIR) / "content" / "audio";

struct Clip {
    const char* resource;  // as the game loads it
    bool music;
};

void PrintTo(const Clip& clip, std::ostream* out) { *out << clip.resource; }

class BuiltClip : public testing::TestWithParam<Clip> {};

// The length a source declares, worked out here from the source itself.
double DeclaredSeconds(const nlohmann::json& source) {
    if (source.contains("seconds")) return source["seconds"].get<double>();
    return source["bars"].get<double>() * source["beatsPerBar"].get<double>() * 60.0 /
           source["tempo"].get<double>();
}

TEST_P(BuiltClip, IsAudibleUnclippedAndAsLongAsItsSource) {
    const std::string resource = GetParam().resource;
    const std::string name = resource.substr(resource.find('/') + 1);
    const Testing::Wav wav =
        Testing::ReadWav(KPlugin::Files::ReadFileBytes(CONTENT / (resource + ".wav")));
    const nlohmann::json source =
        nlohmann::json::parse(KPlugin::Files::ReadFileText(SOURCES / (name + ".json")));

    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, source.value("sampleRate", 44100));
    EXPECT_NEAR(static_cast<double>(wav.samples.size()) / wav.sampleRate, DeclaredSeconds(source),
                1.0 / wav.sampleRate);
    EXPECT_EQ(source.value("loop", false), GetParam().music);

    double energy = 0;
    int fullScale = 0;
    for (std::int16_t s : wav.samples) {
        energy += static_cast<double>(s) * s;
        fullScale += std::abs(s) >= 32767;
    }
    const double rms = std::sqrt(energy / wav.samples.size()) / 32768.0;
    EXPECT_GT(rms, 0.01) << resource << " is nearly silent";
    EXPECT_EQ(fullScale, 0) << resource << " clips";

    if (GetParam().music) {
        // Across the seam the wave must move no more than it does between neighbouring samples
        // anywhere else, or the loop clicks.
        int largestStep = 0;
        for (std::size_t k = 1; k < wav.samples.size(); ++k) {
            largestStep = std::max(largestStep, std::abs(wav.samples[k] - wav.samples[k - 1]));
        }
        EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largestStep) << resource;
    } else {
        EXPECT_LE(std::abs(wav.samples.back()), 16) << resource << " stops with a click";
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, BuiltClip,
                         testing::Values(Clip{"Audio/click", false}, Clip{"Audio/BallUp", false},
                                         Clip{"Audio/BallFly", false}, Clip{"Audio/GameWin", false},
                                         Clip{"Audio/WinDialog", false},
                                         Clip{"Audio/Reward", false}, Clip{"Audio/Music1", true},
                                         Clip{"Audio/Music2", true}),
                         [](const auto& test) {
                             const std::string resource = test.param.resource;
                             return resource.substr(resource.find('/') + 1);
                         });

}  // namespace
}  // namespace AudioTools
