#include "screens/tips/Black.h"

#include "engine/core/Log.h"

namespace UI {

void Black::Start() {
    if (Ins() == this && !s.IsActive()) GetNode()->SetActive(false);
}

Black* Black::Begin(float from) {
    Black* black = Ins();
    if (!black || !black->CanvasGroup) {
        Engine::Log::Error("[Black] there is no fader; the transition runs without one");
        return nullptr;
    }
    black->s.Kill();
    black->GetNode()->SetActive(true);
    black->CanvasGroup->SetAlpha(from);
    black->s = Engine::Sequence::Create();
    return black;
}

void Black::End(const Callback& onFadeIn) {
    Engine::Node* node = GetNode();
    s.AppendCallback([node, onFadeIn] {
        node->SetActive(false);
        if (onFadeIn) onFadeIn();
    });
}

void Black::FadeOutIn(float duration, Callback onFadeOut, Callback onFadeIn) {
    Black* black = Begin(0);
    if (!black) {
        if (onFadeOut) onFadeOut();
        if (onFadeIn) onFadeIn();
        return;
    }
    Engine::CanvasGroup* group = black->CanvasGroup.Get();
    black->s.Append(Engine::Tweens::Fade(group, 1, duration / 2))
        .AppendCallback([onFadeOut] {
            if (onFadeOut) onFadeOut();
        })
        .Append(Engine::Tweens::Fade(group, 0, duration / 2));
    black->End(onFadeIn);
}

void Black::FadeIn(float duration, Callback onFadeIn) {
    Black* black = Begin(1);
    if (!black) {
        if (onFadeIn) onFadeIn();
        return;
    }
    black->s.Append(Engine::Tweens::Fade(black->CanvasGroup.Get(), 0, duration));
    black->End(onFadeIn);
}

}  // namespace UI
