#pragma once
// One sound channel: the audio source on this player's node and a volume kept in the plain stored
// settings under `saveKey`, so the player's choice outlives the process. Each player in a scene
// needs its own key.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace UI {

class AudioPlayer final : public Engine::Behaviour {
public:
    std::string saveKey = "Vol";
    float defalutVol = 1;

    float Vol() const { return _vol; }
    // Applies the volume to the source and writes it to the stored setting at once.
    void SetVol(float volume);
    Engine::AudioSource* Source() const { return _source.Get(); }

    // Nothing plays when the name is empty or the volume is 0 or less. A looping source (music)
    // switches to the clip; any other plays it once over whatever is sounding.
    void Play(const std::string& clip);

protected:
    void OnCreated() override;

private:
    float _vol = 1;
    Engine::Ref<Engine::AudioSource> _source;
};

}  // namespace UI
