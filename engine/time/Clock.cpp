/*
 * Advances the time totals once per frame and pays out game time in steps of a fixed length.
 * BeginFrame adds the scaled delta to an accumulator that repeated TakeFixedStep calls drain, so a
 * frame may yield no step or several. The setters check before they store, so a refused value
 * leaves the old one in force.
 */
#include "engine/time/Clock.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

void RequirePositive(float seconds, const char* what) {
    if (!(seconds > 0) || !std::isfinite(seconds))
        throw std::invalid_argument(std::string(what) + " must be a positive number of seconds");
}

}  // namespace

void Clock::SetTimeScale(float scale) {
    if (!(scale >= 0) || !std::isfinite(scale))
        throw std::invalid_argument("time scale must be 0 or more");
    timeScale_ = scale;
}

void Clock::SetFixedDeltaTime(float seconds) {
    RequirePositive(seconds, "fixed delta time");
    fixedDelta_ = seconds;
}

void Clock::SetMaximumDeltaTime(float seconds) {
    RequirePositive(seconds, "maximum delta time");
    maximumDelta_ = seconds;
}

void Clock::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 0) throw std::invalid_argument("target frame rate must be 0 or more");
    targetFrameRate_ = framesPerSecond;
}

void Clock::BeginFrame(float unscaledSeconds, double realSeconds) {
    ++frameCount_;
    unscaledDelta_ = unscaledSeconds;
    // Uses TimeScale(), not timeScale_, so a hold gives a delta of 0 and also stops the fixed
    // steps from building up.
    delta_ = unscaledSeconds * TimeScale();
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    realTime_ += realSeconds;
    fixedAccumulator_ += delta_;
}

bool Clock::TakeFixedStep() {
    // The small tolerance keeps float deltas such as 0.02f from losing a step to rounding.
    if (fixedAccumulator_ + 1e-6 < fixedDelta_) return false;
    // Keeps the remainder for later frames: with steps of 0.02, a delta of 0.05 yields two steps
    // and leaves about 0.01.
    fixedAccumulator_ -= fixedDelta_;
    ++fixedSteps_;
    return true;
}

}  // namespace Engine
