#include "screens/tips/WaitTip.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace UI {

void WaitTip::Start() {
    if (Ins() == this && !IsRoutineRunning(waiting_)) GetNode()->SetActive(false);
}

Engine::Routine WaitTip::AppearLater(WaitTip* tip) {
    co_await Engine::WaitUnscaled(DELAY);
    tip->GetNode()->SetActive(true);
    if (tip->CanvasGroup)
        Engine::Tweens::Fade(tip->CanvasGroup.Get(), 1, FADE_IN)
            .SetTimeMode(Engine::TimeMode::Unscaled);
}

void WaitTip::Show() {
    WaitTip* tip = Ins();
    if (!tip) {
        Engine::Log::Warning("[WaitTip] there is no busy indicator to show");
        return;
    }
    tip->GetNode()->SetActive(true);
    tip->StopAllRoutines();
    tip->waiting_ = tip->StartRoutine(AppearLater(tip));
}

void WaitTip::Hide() {
    if (WaitTip* tip = Ins()) tip->GetNode()->SetActive(false);
}

void WaitTip::OnDisabled() {
    StopAllRoutines();
    if (!CanvasGroup) return;
    Engine::Tweens::KillTweensOf(CanvasGroup.Get());
    CanvasGroup->SetAlpha(0);
}

}  // namespace UI
