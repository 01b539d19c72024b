/*
 * Manages play, pause and restart around one engine tween that runs a factor from 0 to 1 and hands
 * each step to OnUpdate. Enabling and PlayForward go through Resume, which continues a paused
 * tween or starts a new one, and completion disables the component.
 */
#include "ui_framework/effects/UITweener.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace UI {

void UITweener::Sample(float factor) {
    factor_ = factor;
    OnUpdate(factor);
}

void UITweener::ResetToBeginning() {
    tween_.Kill();
    Sample(0);
}

void UITweener::PlayForward() {
    if (!Enabled())
        SetEnabled(true);  // OnEnabled resumes it
    else
        Resume();
}

void UITweener::Launch() {
    // With the old tween gone, the Resume reached through OnEnabled has to start afresh instead of
    // continuing a half-played run.
    tween_.Kill();
    if (duration <= 0) {
        Sample(1);
        SetEnabled(false);
        return;
    }
    factor_ = 0;
    if (!Enabled())
        SetEnabled(true);
    else
        PlayFromStart();
}

// A tweener placed by code gets its settings after it is attached, so the first play waits for
// Start; Begin and PlayForward start it at once.
void UITweener::Start() {
    started_ = true;
    Resume();
}

void UITweener::OnEnabled() {
    if (started_) Resume();
}

void UITweener::OnDisabled() { tween_.Pause(); }

void UITweener::Resume() {
    if (!IsActiveAndEnabled()) return;
    // Auto-kill is off, so a finished tween can still be active; the second test sends it back to
    // the start.
    if (tween_.IsActive() && !tween_.IsComplete())
        tween_.Play();
    else
        PlayFromStart();
}

// Duration and easing are read here, so changing them affects the next start, not a running tween.
void UITweener::PlayFromStart() {
    tween_.Kill();
    if (!IsActiveAndEnabled()) return;
    tween_ = Engine::Tweens::Value(0, 1, duration, [this](float factor) { Sample(factor); })
                 .SetEase(method)
                 .SetTimeMode(Engine::TimeMode::Unscaled)
                 .SetAutoKill(false)
                 .SetTarget(this)
                 .OnComplete([this] { SetEnabled(false); });
}

void UITweener::Register() {
    Engine::TypeRegistry::Register<UITweener>("UITweener")
        .Property("enabled", &UITweener::Enabled, &UITweener::SetEnabled)
        .Field("duration", &UITweener::duration)
        .Field("method", &UITweener::method);
}

}  // namespace UI
