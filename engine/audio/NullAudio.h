#pragma once
// The silent audio backend for headless runs, tests and machines without a sound device. It keeps
// the same rules as a real one (a clip's file must exist; unknown ids are refused) and remembers
// what it was asked to play, so tests can check what would have been heard.
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class NullAudio final : public AudioBackend {
public:
    ClipId LoadClip(const std::filesystem::path& file) override;
    void UnloadClip(ClipId clip) override;
    void PlayMusic(ClipId clip, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool MusicPlaying() const override { return static_cast<bool>(music_); }
    void PlayEffect(ClipId clip, float volume) override;

    // Music keeps "playing" until stopped or replaced: there is no time here for it to end.
    ClipId Music() const { return music_; }
    bool MusicLoops() const { return musicLoops_; }
    float MusicVolume() const { return musicVolume_; }
    std::size_t EffectsPlayed() const { return effectsPlayed_; }
    ClipId LastEffect() const { return lastEffect_; }
    float LastEffectVolume() const { return lastEffectVolume_; }
    const std::filesystem::path& PathOf(ClipId clip) const;

private:
    std::unordered_map<std::uint32_t, std::filesystem::path> clips_;
    std::uint32_t nextId_ = 1;
    ClipId music_;
    bool musicLoops_ = false;
    float musicVolume_ = 1;
    std::size_t effectsPlayed_ = 0;
    ClipId lastEffect_;
    float lastEffectVolume_ = 0;
};

}  // namespace Engine
