/*
 * Stands in for a sound device by recording requests: loading hands out ids, and playing checks
 * the id before noting what was asked.
 */
#include "engine/audio/NullAudio.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace Engine {

ClipId NullAudio::LoadClip(const std::filesystem::path& file) {
    std::error_code error;
    // With the error code, a path that cannot be examined gives false and ends as AudioError, not
    // as a filesystem exception.
    if (!std::filesystem::is_regular_file(file, error))
        throw AudioError("no audio clip at " + file.string());
    ClipId id{nextId_++};
    clips_[id.value] = file;
    return id;
}

void NullAudio::UnloadClip(ClipId clip) {
    // Otherwise music_ would name a clip that is no longer loaded.
    if (music_ == clip) StopMusic();
    clips_.erase(clip.value);
}

const std::filesystem::path& NullAudio::PathOf(ClipId clip) const {
    auto it = clips_.find(clip.value);
    if (it == clips_.end()) throw AudioError("unknown audio clip " + std::to_string(clip.value));
    return it->second;
}

void NullAudio::PlayMusic(ClipId clip, bool loop) {
    // Called for its throw, before the current music is changed.
    PathOf(clip);
    music_ = clip;
    musicLoops_ = loop;
}

void NullAudio::StopMusic() { music_ = {}; }

void NullAudio::SetMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void NullAudio::PlayEffect(ClipId clip, float volume) {
    PathOf(clip);
    ++effectsPlayed_;
    lastEffect_ = clip;
    lastEffectVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace Engine
