/*
 * Derives the frame to show from the time accumulated since Play, rather than by counting updates,
 * so a long update skips frames and the rate holds.
 */
#include "engine/ui/SpriteAnimation.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/UiImage.h"

namespace Engine {

std::vector<std::string> SpriteAnimation::FrameNames() const {
    std::vector<std::string> names;
    for (const auto& frame : frames_) names.push_back(frame ? frame->name : std::string());
    return names;
}

void SpriteAnimation::SetFrameNames(const std::vector<std::string>& names) {
    // Find throws on an unknown name, so the list is built aside and the current frames survive a
    // failure.
    std::vector<std::shared_ptr<const Sprite>> frames;
    for (const std::string& name : names) frames.push_back(SpriteLookup::Find(name));
    frames_ = std::move(frames);
}

void SpriteAnimation::Play() {
    // Without frames nothing plays, and onFinished is not raised.
    playing_ = !frames_.empty();
    time_ = 0;
    Show(0);
}

void SpriteAnimation::OnEnabled() {
    if (playOnEnable_) Play();
}

void SpriteAnimation::Update() {
    if (!playing_ || frames_.empty() || framesPerSecond_ <= 0) return;
    const Clock& clock = GetNode()->GetWorld().Time();
    time_ += ignoreTimeScale_ ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    const auto count = static_cast<long long>(frames_.size());
    // At 12 frames per second, 0.5 seconds is step 6: with four frames a loop shows frame 2, while
    // a single run stays on frame 3 and ends.
    const auto step = static_cast<long long>(std::floor(time_ * framesPerSecond_));
    if (loop_) {
        Show(static_cast<int>(step % count));
    } else if (step >= count) {
        Show(static_cast<int>(count - 1));
        // Cleared before the listeners run, so one that calls Play again is not undone.
        playing_ = false;
        onFinished.Invoke([this] { return "end of " + Describe(); });
    } else {
        Show(static_cast<int>(step));
    }
}

double SpriteAnimation::NormalizedTime() const {
    if (frames_.empty() || framesPerSecond_ <= 0) return 0;
    return time_ * framesPerSecond_ / static_cast<double>(frames_.size());
}

void SpriteAnimation::Show(int frame) {
    if (frames_.empty()) return;
    frame_ = frame;
    if (auto* image = GetNode()->GetComponent<UiImage>()) image->SetSprite(frames_[frame]);
}

}  // namespace Engine
