#pragma once
// Everything a run of the game has from its first frame on, offscreen: the display and its
// renderer, the world with the first scene loaded, the frame services, input and the painter.
#include <memory>

#include "app/launch/CommandLine.h"
#include "app/launch/Display.h"
#include "app/launch/FramePainter.h"
#include "app/launch/Startup.h"
#include "engine/application/ServiceHooks.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/render/NullAudio.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/SdlText.h"

namespace Bench {

// What the executable does once per process before its first scene.
inline void StartUp(const App::Options& options) {
    App::UseFolders(options);
    App::InstallKeyAssets();
    App::InstallSpriteLookup();
    App::RegisterTypes();
}

struct GameRun {
    explicit GameRun(const App::Options& options) : display(App::OpenDisplay(options)) {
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
