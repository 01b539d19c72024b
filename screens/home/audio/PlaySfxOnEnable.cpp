/*
 * Plays its clip from OnEnabled, doing nothing when no audio manager exists.
 */
#include "screens/home/audio/PlaySfxOnEnable.h"

#include "screens/home/audio/AudioManager.h"

namespace UI {

void PlaySfxOnEnable::OnEnabled() {
    if (AudioManager* audio = AudioManager::Ins()) audio->PlaySfx(clip);
}

}  // namespace UI
