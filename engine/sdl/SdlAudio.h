#pragma once
// The audio backend on SDL2_mixer: music streamed from its file, effects decoded on first use and
// mixed on their own channels over it.
#include <SDL2/SDL_mixer.h>

#include <memory>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/sdl/AlsaLines.h"
#include "engine/sdl/SdlSupport.h"

namespace Engine {

class SdlAudio final : public AudioBackend {
public:
    // Opens the default sound device; throws when there is none. One at a time.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    ClipId LoadClip(const std::filesystem::path& file) override;
    void UnloadClip(ClipId clip) override;
    // A file that cannot be decoded throws AudioError when it is first played.
    void PlayMusic(ClipId clip, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool MusicPlaying() const override;
    void PlayEffect(ClipId clip, float volume) override;

private:
    struct Clip {
        std::filesystem::path file;
        Mix_Chunk* effect = nullptr;
    };

    Clip& Find(ClipId clip);

    // Before the subsystem: SDL's ALSA driver already talks to ALSA while it starts.
    AlsaLines alsa_;
    SdlSubsystem audio_;
    std::unordered_map<std::uint32_t, Clip> clips_;
    std::uint32_t nextId_ = 1;
    Mix_Music* music_ = nullptr;
    ClipId musicClip_;
};

// The mixer when a sound device opens; otherwise one warning and the silent backend, so a machine
// without sound plays the game all the same.
std::unique_ptr<AudioBackend> OpenAudio();

}  // namespace Engine
