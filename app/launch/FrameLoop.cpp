/*
 * Drives the game one frame at a time: input, scenario, quit check, world step, painting, sleep.
 * Display input and scenario events share Feed, which routes quit requests and resizes to the
 * engine and hands the rest to the current event system. Requests to quit meet in one flag kept by
 * Engine::Application, which Run reads once per pass.
 */
#include "app/launch/FrameLoop.h"

#include <thread>
#include <type_traits>

#include "app/launch/QuitSignals.h"
#include "engine/application/Application.h"
#include "engine/application/Screen.h"
#include "engine/events/EventSystem.h"

namespace App {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The step used when the world's target is zero or less, that is, when no frame rate is set.
constexpr double FALLBACK_FRAME_SECONDS = 1.0 / 60.0;

}  // namespace

FrameLoop::FrameLoop(Engine::World& world, Display& display, FramePainter& painter,
                     std::ostream& output)
    : world_(world), display_(display), painter_(painter), output_(output) {}

std::int64_t FrameLoop::Run() {
    for (;;) {
        TakeInput();
        if (scenario_) scenario_->BeforeFrame();
        // Checked after input and scenario, so a quit from either ends the loop without another
        // world frame, and that pass is not counted.
        if (QuitDue()) break;
        world_.RunFrame(FrameSeconds());
        // Offscreen frames are seen only when a screenshot is taken, which paints its own. A
        // window keeps showing the last painted frame while nothing changes.
        if (display_.RealTime()) painter_.PaintIfChanged(world_);
        ++framesRun_;
        // Comes after the count: with a limit of 1, one frame runs and the loop leaves without
        // sleeping.
        if (frameLimit_ && framesRun_ >= *frameLimit_) break;
        Pace();
    }
    return framesRun_;
}

void FrameLoop::TakeInput() {
    DisplayInput polled = display_.Poll();
    if (polled.repaint) painter_.Invalidate();
    // Passed on before the polled events, so listeners hear of a pause or resume ahead of that
    // input.
    for (bool attentive : polled.attention) {
        if (attentive) {
            Engine::Application::Events().NotifyResume();
        } else {
            Engine::Application::Events().NotifyPause();
        }
    }
    for (const Engine::InputEvent& event : polled.events) Feed(event);
}

void FrameLoop::Feed(const Engine::InputEvent& event) {
    // The filter also sees what the scenario feeds, and it can hold back a quit request or a
    // resize.
    if (inputFilter_ && inputFilter_(event)) return;
    std::visit(
        [&event](const auto& e) {
            using Kind = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<Kind, Engine::QuitRequest>) {
                Engine::Application::Quit();
            } else if constexpr (std::is_same_v<Kind, Engine::WindowResized>) {
                // An empty size is ignored and Screen keeps its last one.
                if (e.width > 0 && e.height > 0) Engine::Screen::SetSize(e.width, e.height);
            } else if (Engine::EventSystem* events = Engine::EventSystem::Current()) {
                events->Feed(event);
            }
        },
        event);
}

// Goes straight to the event system, past the input filter; false when there is none.
bool FrameLoop::Tap(Engine::Node& node) {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    return events && events->Tap(node);
}

bool FrameLoop::QuitDue() const {
    // A signal is noticed here, once per pass, and becomes an ordinary quit request.
    if (QuitSignals::Received()) Engine::Application::Quit();
    return Engine::Application::IsQuitRequested();
}

double FrameLoop::FrameSeconds() {
    const double target = world_.Time().TargetFrameSeconds();
    const double fixed = target > 0 ? target : FALLBACK_FRAME_SECONDS;
    // Offscreen time does not touch the clock, which is what makes headless runs repeatable.
    if (!display_.RealTime()) return fixed;
    const SteadyClock::time_point now = SteadyClock::now();
    // The first frame has no earlier one to measure from and takes the fixed step.
    const double measured =
        lastFrame_ ? std::chrono::duration<double>(now - *lastFrame_).count() : fixed;
    lastFrame_ = now;
    return measured;
}

void FrameLoop::Pace() {
    const double target = world_.Time().TargetFrameSeconds();
    if (!display_.RealTime() || target <= 0) return;
    const auto period =
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(target));
    const SteadyClock::time_point now = SteadyClock::now();
    // Counts from the last due time, not from now, so late wake-ups do not add up: with a 16 ms
    // period, waking at 18 instead of 16 still leaves the next frame due at 32.
    nextFrame_ += period;
    // After a hitch the loop starts afresh instead of rushing frames to catch up.
    if (nextFrame_ < now) nextFrame_ = now;
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace App
