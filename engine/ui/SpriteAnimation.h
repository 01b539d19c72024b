#pragma once
// A sprite-frame animation on the image of its node: the frames shown one after another at a
// fixed rate, once or looping, on game time (or unscaled time when asked). It starts when it is
// enabled unless told not to.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class SpriteAnimation final : public Behaviour {
public:
    // Heard when an animation that does not loop shows its last frame to the end.
    UiEvent<> onFinished;

    const std::vector<std::shared_ptr<const Sprite>>& Frames() const { return frames_; }
    void SetFrames(std::vector<std::shared_ptr<const Sprite>> frames) {
        frames_ = std::move(frames);
    }
    // By name, through SpriteLookup.
    std::vector<std::string> FrameNames() const;
    void SetFrameNames(const std::vector<std::string>& names);
    float FramesPerSecond() const { return framesPerSecond_; }
    void SetFramesPerSecond(float rate) { framesPerSecond_ = rate; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool IgnoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    // From the first frame.
    void Play();
    // Keeps the frame shown.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    int CurrentFrame() const { return frame_; }
    // Plays through the frames so far: 0.5 halfway through the first pass, 2.25 a quarter into
    // the third loop; 0 without frames or rate.
    double NormalizedTime() const;

protected:
    void OnEnabled() override;
    void Update() override;

private:
    void Show(int frame);

    std::vector<std::shared_ptr<const Sprite>> frames_;
    float framesPerSecond_ = 12;
    bool loop_ = true;
    bool ignoreTimeScale_ = false;
    bool playOnEnable_ = true;
    bool playing_ = false;
    double time_ = 0;
    int frame_ = 0;
};

}  // namespace Engine
