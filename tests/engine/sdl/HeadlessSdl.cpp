// Every SDL test runs as CI does: no display and no sound card. The dummy video driver rather than
// "offscreen": the latter loads Mesa's EGL, whose allocations LeakSanitizer reports as ours.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class HeadlessSdl : public testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

const testing::Environment* const HEADLESS = testing::AddGlobalTestEnvironment(new HeadlessSdl);

}  // namespace
