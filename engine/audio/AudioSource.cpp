/*
 * Plays a source's clip on the backend's single music stream or as a one-off effect. Play records
 * the source as the stream's owner, and volume changes, Stop and IsPlaying check that record, so a
 * source that has been replaced cannot disturb the music of its successor.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/resources/MediaAssets.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

// One music stream, so one owner for the whole process.
Ref<AudioSource>& MusicOwner() {
    static Ref<AudioSource> owner;
    return owner;
}

// Asked for on each call and not kept, and null when there is no audio.
AudioBackend* Backend() { return Resources::Shared().Context().audio; }

// The clip's id on the backend, or none (logged) when it cannot be had.
ClipId Load(const std::string& name) {
    // Failures end here as a log line and an empty id, so callers only have to test the id.
    try {
        const auto clip = Resources::Shared().Load<AudioClip>(name);
        if (!clip) {
            Log::Error("[Engine] no audio clip \"" + name + "\"");
            return {};
        }
        return clip->id;
    } catch (const std::exception& e) {
        Log::Error("[Engine] audio clip \"" + name + "\" cannot be played: " + e.what());
        return {};
    }
}

}  // namespace

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    AudioBackend* backend = Backend();
    // A source that does not own the stream only stores its volume; Play applies it later.
    if (backend && MusicOwner() == this) backend->SetMusicVolume(mute_ ? 0 : volume_);
}

void AudioSource::OnEnabled() {
    if (playOnAwake_) Play();
}

void AudioSource::Play() {
    AudioBackend* backend = Backend();
    if (!backend || clip_.empty()) return;
    const ClipId clip = Load(clip_);
    if (!clip) return;
    // Set only after the clip has loaded, so a failed load leaves the current music and its owner
    // alone, and before ApplyVolume, which does nothing for a source that is not the owner.
    MusicOwner() = this;
    backend->PlayMusic(clip, loop_);
    ApplyVolume();
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    AudioBackend* backend = Backend();
    // The scale can only lower the volume: 0.5 with a scale of 2 stays 0.5.
    const float volume = volume_ * std::clamp(volumeScale, 0.0f, 1.0f);
    if (!backend || mute_ || volume <= 0) return;
    if (const ClipId clip = Load(clipName)) backend->PlayEffect(clip, volume);
}

void AudioSource::Stop() {
    if (MusicOwner() != this) return;
    MusicOwner() = nullptr;
    if (AudioBackend* backend = Backend()) backend->StopMusic();
}

bool AudioSource::IsPlaying() const {
    AudioBackend* backend = Backend();
    return backend && MusicOwner() == this && backend->MusicPlaying();
}

void AudioSource::OnDisabled() { Stop(); }

}  // namespace Engine
