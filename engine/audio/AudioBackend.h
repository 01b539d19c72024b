#pragma once
// The sound interface the engine's audio sources sit on: one music stream (looping or not, with
// its volume) and short effect clips played over it. Clips are loaded by file path.
#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace Engine {

// A clip that cannot be loaded, or an id that names no loaded clip.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ClipId {
    std::uint32_t value = 0;
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const ClipId&) const = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Throws AudioError when the file is missing or cannot be decoded.
    virtual ClipId LoadClip(const std::filesystem::path& file) = 0;
    virtual void UnloadClip(ClipId clip) = 0;

    // Replaces the music playing, if any. Volumes run from 0 to 1 and are clamped to that.
    virtual void PlayMusic(ClipId clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool MusicPlaying() const = 0;

    // Once, over the music and other effects.
    virtual void PlayEffect(ClipId clip, float volume) = 0;
};

}  // namespace Engine
