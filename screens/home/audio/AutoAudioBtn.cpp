/*
 * Passes a pointer click to the audio manager's effect channel; without a manager the click stays
 * silent.
 */
#include "screens/home/audio/AutoAudioBtn.h"

#include "screens/home/audio/AudioManager.h"

namespace UI {

void AutoAudioBtn::OnPointerClick(const Engine::PointerEventData&) {
    if (AudioManager* audio = AudioManager::Ins()) audio->PlaySfx(AudioClipPath);
}

}  // namespace UI
