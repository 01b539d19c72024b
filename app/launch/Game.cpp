/*
 * Runs the game from checked options to an exit code. RunGame tests the paths and reads the script
 * before anything opens, does the start-up steps, then calls Play, which builds the display,
 * audio, world and loop and runs them. Play keeps the world and all that refers to it in an inner
 * scope, so they are gone before ShutDown. Standard exceptions end as a message on standard error
 * and a non-zero code.
 */
#include "app/launch/Game.h"

#include <iostream>
#include <memory>
#include <optional>

#include "app/launch/Display.h"
#include "app/launch/FrameLoop.h"
#include "app/launch/FramePainter.h"
#include "app/launch/OptionPaths.h"
#include "app/launch/QuitSignals.h"
#include "app/launch/Startup.h"
#include "app/script/ScenarioRunner.h"
#include "debug/DebugTools.h"
#include "engine/application/Application.h"
#include "engine/application/ServiceHooks.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlText.h"
#include "foundation/files/FileRead.h"

namespace App {
namespace {

// Read before anything opens, so a wrong file costs no window.
std::vector<Script::Step> ReadScenario(const Options& options) {
    // The caller must have checked that a script was given.
    return Script::ParseScenario(KPlugin::Files::ReadFileText(*options.script),
                                 {options.windowWidth, options.windowHeight});
}

// Quitting is a pause first, as on a phone: what the game saves on pause is saved.
void NotifyQuit() {
    Engine::Application::Events().NotifyPause();
    Engine::Application::Events().NotifyQuit();
}

int Play(const Options& options, std::optional<std::vector<Script::Step>> steps) {
    // Declared outside the scope below, so the display and audio outlive the world, the painter
    // and the loop that use them.
    std::unique_ptr<Display> display = OpenDisplay(options);
    std::unique_ptr<Engine::AudioBackend> audio =
        options.headless ? std::make_unique<Engine::NullAudio>() : Engine::OpenAudio();
    AttachBackends(*display, *audio);

    int exitCode = EXIT_OK;
    {
        Engine::World world;
        Engine::ServiceHooks hooks(world);
        Engine::EventSystem events;
        // Must outlive the painter, which is given a pointer to it.
        Engine::SdlText text(Engine::FindFonts());
        FramePainter painter(display->Renderer(), &text);
        OpenFirstScene(world, options);
        FrameLoop loop(world, *display, painter, std::cout);
        // Declared after the painter and the loop, so it is destroyed before them, though both are
        // given callbacks that refer to it.
        std::optional<Debug::DebugTools> debugTools;
        if (options.debugTools) {
            Debug::DebugTools& tools =
                debugTools.emplace(world, Engine::FindFonts(), display->Renderer().CanvasSize());
            painter.SetOverlay([&tools](Engine::Renderer& renderer) { tools.Paint(renderer); });
            loop.SetInputFilter([&tools](const Engine::InputEvent& e) { return tools.Filter(e); });
        }
        loop.SetFrameLimit(options.frames);
        std::optional<Script::ScenarioRunner> scenario;
        // The two refer to each other: the runner acts through the loop as its context, and the
        // loop calls the runner before each frame. Without a script the loop has no runner.
        if (steps) loop.SetScenario(&scenario.emplace(std::move(*steps), loop));

        loop.Run();

        // A failed script does not skip the screenshot, so the picture can still show where it
        // stopped.
        if (scenario && scenario->Failed()) {
            std::cerr << "ballsort: script " << options.script->string() << ": "
                      << scenario->Failure() << "\n";
            exitCode = EXIT_FAILED;
        }
        if (options.screenshot) {
            try {
                // Taken before NotifyQuit, so it shows the world as the last frame left it. A
                // failure is caught here so that the game still gets its pause and quit notices.
                painter.SaveScreenshot(world, *options.screenshot);
            } catch (const std::exception& e) {
                std::cerr << "ballsort: no screenshot: " << e.what() << "\n";
                exitCode = EXIT_FAILED;
            }
        }
        NotifyQuit();
        // Drops the callback that refers to debugTools before the tools are destroyed.
        painter.SetOverlay({});
    }
    ShutDown();
    return exitCode;
}

}  // namespace

int RunGame(const Options& options) {
    // Declared first, so it stays in place until the whole run is over.
    QuitSignals signals;
    if (const std::optional<std::string> mistake = CheckWritablePaths(options)) {
        std::cerr << "ballsort: " << *mistake << "\n";
        return EXIT_USAGE;
    }
    std::optional<std::vector<Script::Step>> steps;
    if (options.script) {
        try {
            steps = ReadScenario(options);
        } catch (const Script::ScenarioError& e) {
            std::cerr << "ballsort: script " << options.script->string() << ": " << e.what()
                      << "\n";
            return EXIT_FAILED;
        } catch (const std::exception& e) {
            std::cerr << "ballsort: cannot read the script: " << e.what() << "\n";
            return EXIT_USAGE;
        }
    }
    try {
        UseFolders(options);
        InstallKeyAssets();
        InstallSpriteLookup();
        UseLanguage(options);
        SeedRandom(options);
        RegisterTypes();
        InstallDesktopHost(options);
        return Play(options, std::move(steps));
    } catch (const std::exception& e) {
        std::cerr << "ballsort: " << e.what() << "\n";
        // An exception skips the ShutDown inside Play, whose display, audio and world are already
        // destroyed by now. This can also be reached with only some of the start-up steps done.
        ShutDown();
        return EXIT_FAILED;
    }
}

}  // namespace App
