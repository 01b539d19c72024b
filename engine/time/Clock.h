#pragma once
// The frame clock: scaled and unscaled deltas, time since start, frame count and the fixed-step
// accumulator. The World advances it once per frame. Wall-clock dates are not its business.
#include <cstdint>

namespace Engine {

// Which time a wait or timer follows: game time (stops when the time scale is 0) or unscaled.
enum class TimeMode { Scaled, Unscaled };

class Clock {
public:
    // Seconds of the current frame: scaled by the time scale, and unscaled.
    float DeltaTime() const { return delta_; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    // Seconds since start: game time, unscaled time (the sum of unscaled deltas) and real time
    // (the sum of the measured frame times before they were capped by MaximumDeltaTime).
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealTimeSinceStart() const { return realTime_; }
    double Now(TimeMode mode) const { return mode == TimeMode::Scaled ? time_ : unscaledTime_; }
    // Frames begun so far; 0 before the first.
    std::int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeHolds_ > 0 ? 0.0f : timeScale_; }
    // 0 freezes game time; negative or non-finite scales are refused with std::invalid_argument.
    // Set while time is held, the scale applies once the last hold is released.
    void SetTimeScale(float scale);

    // Dialogs that freeze game time while they are up each take a hold, and several can be up at
    // once: time runs again only when the last of them releases its hold. A release without a
    // hold does nothing.
    void HoldTime() { ++timeHolds_; }
    void ReleaseTime() {
        if (timeHolds_ > 0) --timeHolds_;
    }
    int TimeHolds() const { return timeHolds_; }

    // Fixed steps follow game time.
    float FixedDeltaTime() const { return fixedDelta_; }
    void SetFixedDeltaTime(float seconds);
    std::int64_t FixedStepCount() const { return fixedSteps_; }

    // A measured frame longer than this (a hitch, a dragged window) counts as this long.
    float MaximumDeltaTime() const { return maximumDelta_; }
    void SetMaximumDeltaTime(float seconds);

    // What the real loop aims for; 0 means as fast as it can.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond);
    double TargetFrameSeconds() const {
        return targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 0.0;
    }

    // Driven by the World: starts a frame of `unscaledSeconds`, `realSeconds` having passed.
    void BeginFrame(float unscaledSeconds, double realSeconds);
    // Takes one fixed step out of the accumulator; false when none is due.
    bool TakeFixedStep();

private:
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double realTime_ = 0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1;
    int timeHolds_ = 0;
    float fixedDelta_ = 0.02f;
    double fixedAccumulator_ = 0;
    std::int64_t fixedSteps_ = 0;
    float maximumDelta_ = 1.0f / 3.0f;
    int targetFrameRate_ = 60;
};

}  // namespace Engine
