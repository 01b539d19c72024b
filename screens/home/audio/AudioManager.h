#pragma once
// The scene's sound: a music channel (its source loops) and an effect channel, each an
// AudioPlayer with its own stored volume, plus the named clips the board and the win dialog play.
// One object in the scene, reached through Ins().
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/engine/Singleton.h"
#include "screens/home/audio/AudioPlayer.h"

namespace UI {

class AudioManager final : public Singleton<AudioManager> {
public:
    Engine::Ref<AudioPlayer> MusicPlayer;
    Engine::Ref<AudioPlayer> SfxPlayer;
    std::vector<std::string> MusicList{"Audio/Music1", "Audio/Music2"};
    std::string BallUp = "Audio/BallUp";
    std::string BallFly = "Audio/BallFly";
    std::string GameWin = "Audio/GameWin";
    std::string WinDialog = "Audio/WinDialog";
    bool musicIsOn = false;

    // A uniformly drawn entry of MusicList (Engine::Random) on the music channel.
    void PlayRandomMusic();
    void PlaySfx(const std::string& clip);

    // Music falls silent for a rewarded video and comes back after it, watched or not, unless
    // the player had it turned down already.
    void VideoPlayStart();
    void VideoPlayCancel();
};

// The audio manager, its players, and the click and show sounds.
void RegisterAudioManagerTypes();

}  // namespace UI
