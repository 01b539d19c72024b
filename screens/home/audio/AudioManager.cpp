/*
 * Picks and plays music and effects through two AudioPlayer channels and silences the music around
 * a video. VideoPlayStart leaves its finding in musicIsOn for VideoPlayCancel, so they have to be
 * called in that order.
 */
#include "screens/home/audio/AudioManager.h"

#include <mutex>

#include "engine/audio/AudioTypes.h"
#include "engine/core/Random.h"
#include "engine/reflection/TypeRegistry.h"
#include "screens/home/audio/AutoAudioBtn.h"
#include "screens/home/audio/PlaySfxOnEnable.h"

namespace UI {

void AudioManager::PlayRandomMusic() {
    // An empty list has no index to draw. With the two default clips the draw gives 0 or 1.
    if (MusicList.empty() || !MusicPlayer) return;
    MusicPlayer->Play(MusicList[Engine::Random::Range(0, static_cast<int>(MusicList.size()))]);
}

void AudioManager::PlaySfx(const std::string& clip) {
    if (SfxPlayer) SfxPlayer->Play(clip);
}

void AudioManager::VideoPlayStart() {
    if (!MusicPlayer) return;
    musicIsOn = MusicPlayer->Vol() >= 1;
    // SetVol also writes the stored setting, so the matching VideoPlayCancel is what puts 1 back
    // there.
    if (musicIsOn) MusicPlayer->SetVol(0);
}

void AudioManager::VideoPlayCancel() {
    if (!MusicPlayer || !musicIsOn) return;
    // The volume must rise first: AudioPlayer::Play returns at once while it is 0.
    MusicPlayer->SetVol(1);
    PlayRandomMusic();
}

void RegisterAudioManagerTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Engine::RegisterAudioTypes();
        // Registered before AudioManager, whose fields refer to this type.
        Engine::TypeRegistry::Register<AudioPlayer>("AudioPlayer")
            .Field("saveKey", &AudioPlayer::saveKey)
            .Field("defalutVol", &AudioPlayer::defalutVol);
        Engine::TypeRegistry::Register<AudioManager>("AudioManager")
            .Field("MusicPlayer", &AudioManager::MusicPlayer)
            .Field("SfxPlayer", &AudioManager::SfxPlayer)
            .Field("MusicList", &AudioManager::MusicList)
            .Field("BallUp", &AudioManager::BallUp)
            .Field("BallFly", &AudioManager::BallFly)
            .Field("GameWin", &AudioManager::GameWin)
            .Field("WinDialog", &AudioManager::WinDialog);
        Engine::TypeRegistry::Register<AutoAudioBtn>("AutoAudioBtn")
            .Field("AudioClipPath", &AutoAudioBtn::AudioClipPath);
        Engine::TypeRegistry::Register<PlaySfxOnEnable>("PlaySfxOnEnable")
            .Field("clip", &PlaySfxOnEnable::clip);
    });
}

}  // namespace UI
