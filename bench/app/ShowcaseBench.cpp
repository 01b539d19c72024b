// The showcase at 540 x 960 in the software renderer: from nothing to its first painted frame,
// and its steady frames, with and without painting, so the cost of drawing stands apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/launch/CommandLine.h"
#include "app/launch/Display.h"
#include "app/launch/FramePainter.h"
#include "app/launch/Startup.h"
#include "engine/application/ServiceHooks.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/render/NullAudio.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/SdlText.h"

namespace {

App::Options Headless() {
    App::Options options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "ballsort-bench";
    options.showcase = true;
    return options;
}

// Everything a run of the game has from its first frame on.
struct RunningShowcase {
    explicit RunningShowcase(const App::Options& options) : display(App::OpenDisplay(options)) {
        App::AttachBackends(*display, audio);
        App::OpenFirstScene(world, options);
        world.RunFrame(1.0 / 60);
        painter.Paint(world);
    }

    std::unique_ptr<App::Display> display;
    Engine::NullAudio audio;
    Engine::World world;
    Engine::ServiceHooks hooks{world};
    Engine::EventSystem events;
    Engine::SdlText text{Engine::FindFonts()};
    App::FramePainter painter{display->Renderer(), &text};
};

void StartUp(const App::Options& options) {
    App::UseFolders(options);
    App::InstallKeyAssets();
    App::InstallSpriteLookup();
    App::RegisterTypes();
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const App::Options options = Headless();
    StartUp(options);
    for (auto _ : state) {
        Engine::Resources::Shared().Clear();
        RunningShowcase showcase(options);
        benchmark::DoNotOptimize(showcase.world.Roots().size());
    }
    App::ShutDown();
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SteadyFrame(benchmark::State& state) {
    const bool paint = state.range(0) != 0;
    const App::Options options = Headless();
    StartUp(options);
    {
        RunningShowcase showcase(options);
        for (auto _ : state) {
            showcase.world.RunFrame(1.0 / 60);
            if (paint) showcase.painter.Paint(showcase.world);
        }
    }
    App::ShutDown();
}
BENCHMARK(BM_SteadyFrame)->ArgName("painted")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
