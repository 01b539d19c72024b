#pragma once
// Plays a scenario against the running game, a few steps each frame: everything up to the next
// wait runs before the frame, so a tap or a key is seen by that frame's behaviours as a player's
// would be. A step that fails ends the scenario with its reason and asks the game to quit.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/script/ScenarioSteps.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"

namespace App::Script {

// What the scenario reaches of the game besides the world.
class ScenarioContext {
public:
    virtual ~ScenarioContext() = default;
    virtual Engine::World& World() = 0;
    // Input as if it came from the window: queued for the next frame.
    virtual void Feed(const Engine::InputEvent& event) = 0;
    // Sends a tap straight to the node; false when nothing there takes taps.
    virtual bool Tap(Engine::Node& node) = 0;
    virtual void SaveScreenshot(const std::filesystem::path& png) = 0;
    // Where dumps without a file go.
    virtual std::ostream& Output() = 0;
};

class ScenarioRunner {
public:
    ScenarioRunner(std::vector<Step> steps, ScenarioContext& context);
    ~ScenarioRunner();

    // Before each frame: runs the steps that are due.
    void BeforeFrame();

    bool Finished() const { return next_ >= steps_.size(); }
    bool Failed() const { return !failure_.empty(); }
    // "step 3 (tap): no node at "Showcase/Nope"".
    const std::string& Failure() const { return failure_; }

private:
    class RunningClock;

    // True when the step is done, false when it waits for a later frame.
    bool Run(const Step& step);
    bool RunWait(const Wait& wait);
    bool RunTapPoint(const TapPoint& tap);
    void RunTapNode(const TapNode& tap);
    bool RunTypeText(const TypeText& typing);
    void RunSetClock(const SetClock& clock);
    void RunDump(const Dump& dump);
    void Write(const std::string& text, const std::optional<std::filesystem::path>& file);

    std::vector<Step> steps_;
    ScenarioContext& context_;
    std::size_t next_ = 0;
    // Where the running step began, for waits and two-frame taps.
    bool stepStarted_ = false;
    std::int64_t startFrame_ = 0;
    double startTime_ = 0;
    std::shared_ptr<const KPlugin::Time::WallClock> previousClock_;
    bool clockInstalled_ = false;
    std::string failure_;
};

}  // namespace App::Script
