#pragma once
// A sound on a node: a clip by resource name ("Audio/click"), a volume, looping and muting. Play
// puts the clip on the backend's one music stream (the source that played last owns it; a loop
// repeats there); PlayOneShot plays a clip once over everything else at the source's volume.
// Clips load through the process's resources and play through the audio backend those resources
// load clips with; without one (headless runs) sources are silent. A clip that cannot be found
// or loaded is logged and not played.
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class AudioSource final : public Behaviour {
public:
    const std::string& Clip() const { return clip_; }
    void SetClip(std::string clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    // Clamped to 0..1; a playing source follows at once.
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays the clip whenever the source is enabled: music that starts with its scene.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void PlayOneShot(const std::string& clip, float volumeScale = 1);
    void Stop();
    // This source owns the music stream and it is playing.
    bool IsPlaying() const;

protected:
    void OnEnabled() override;
    // A source that stops existing stops its sound, as a node that is hidden falls silent.
    void OnDisabled() override;

private:
    void ApplyVolume() const;

    std::string clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
};

}  // namespace Engine
