/*
 * Loads a channel's stored volume when created and plays clips through the node's audio source,
 * with SetVol keeping source and setting equal.
 */
#include "screens/home/audio/AudioPlayer.h"

#include "engine/core/Log.h"
#include "engine/settings/StoredSettings.h"

namespace UI {

void AudioPlayer::OnCreated() {
    _source = GetNode()->GetComponent<Engine::AudioSource>();
    // A missing source is only logged: the volume still loads and can be changed, while Play does
    // nothing.
    if (!_source) Engine::Log::Warning("[Audio] player \"" + saveKey + "\" has no audio source");
    _vol = Engine::StoredSettings::Shared().GetFloat(saveKey, defalutVol);
    if (_source) _source->SetVolume(_vol);
}

void AudioPlayer::SetVol(float volume) {
    _vol = volume;
    if (_source) _source->SetVolume(volume);
    Engine::StoredSettings::Shared().SetFloat(saveKey, volume);
}

void AudioPlayer::Play(const std::string& clip) {
    if (!_source || clip.empty() || _vol <= 0) return;
    if (_source->Loop()) {
        // The running clip is stopped before the swap, so the new one starts on its own.
        _source->Stop();
        _source->SetClip(clip);
        _source->Play();
    } else {
        _source->PlayOneShot(clip);
    }
}

}  // namespace UI
