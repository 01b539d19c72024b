#pragma once
// The game's frame loop: input from the display, the scenario's steps, one world frame, one
// painted frame (on a window, and only when it differs from the one on screen; offscreen, only
// screenshots are painted), then a sleep towards the target frame rate. A window's frames follow
// measured real time; offscreen frames each take exactly one target frame of game time, as fast as
// they can, so headless runs repeat exactly. The loop ends when the game asks to quit (window
// closed, SIGINT or SIGTERM, a behaviour, the scenario) or after the frame limit.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/launch/Display.h"
#include "app/launch/FramePainter.h"
#include "app/script/ScenarioRunner.h"
#include "engine/core/World.h"

namespace App {

class FrameLoop final : public Script::ScenarioContext {
public:
    FrameLoop(Engine::World& world, Display& display, FramePainter& painter, std::ostream& output);

    void SetFrameLimit(std::optional<std::int64_t> frames) { frameLimit_ = frames; }
    void SetScenario(Script::ScenarioRunner* scenario) { scenario_ = scenario; }
    // Sees every input event first; an event it returns true for goes no further.
    void SetInputFilter(std::function<bool(const Engine::InputEvent&)> filter) {
        inputFilter_ = std::move(filter);
    }

    // Runs frames until the game quits or the frame limit is reached; returns the frames run.
    std::int64_t Run();

    // The scenario's view of the game.
    Engine::World& World() override { return world_; }
    void Feed(const Engine::InputEvent& event) override;
    bool Tap(Engine::Node& node) override;
    void SaveScreenshot(const std::filesystem::path& png) override {
        painter_.SaveScreenshot(world_, png);
    }
    std::ostream& Output() override { return output_; }

private:
    void TakeInput();
    bool QuitDue() const;
    double FrameSeconds();
    void Pace();

    Engine::World& world_;
    Display& display_;
    FramePainter& painter_;
    std::ostream& output_;
    Script::ScenarioRunner* scenario_ = nullptr;
    std::function<bool(const Engine::InputEvent&)> inputFilter_;
    std::optional<std::int64_t> frameLimit_;
    std::int64_t framesRun_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace App
