#pragma once
// What the app benchmarks share: the start-up steps of the executable, and a world with its
// display, backends and painter as a run of the game has them from its first frame on.
#include <memory>

#include "app/launch/CommandLine.h"
#include "app/launch/Display.h"
#include "app/launch/FramePainter.h"
#include "app/launch/Startup.h"
#include "engine/application/ServiceHooks.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/SdlText.h"

namespace Bench {

inline void StartUp(const App::Options& options) {
    App::UseFolders(options);
    App::InstallKeyAssets();
    App::InstallSpriteLookup();
    App::RegisterTypes();
}

// Opens the first scene of `options` on a display of its own.
struct RunningGame {
    explicit RunningGame(const App::Options& options) : display(App::OpenDisplay(options)) {
        App::AttachBackends(*display, audio);
        App::OpenFirstScene(world, options);
    }

    std::unique_ptr<App::Display> display;
    Engine::NullAudio audio;
    Engine::World world;
    Engine::ServiceHooks hooks{world};
    Engine::EventSystem events;
    Engine::SdlText text{Engine::FindFonts()};
    App::FramePainter painter{display->Renderer(), &text};
};

}  // namespace Bench
