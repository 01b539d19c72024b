#pragma once
// The black fader of screen transitions. Unlike the toast it follows game time: a transition
// belongs to the game and pauses with it.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/engine/Singleton.h"

namespace UI {

class Black final : public Singleton<Black> {
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::CanvasGroup> CanvasGroup;

    // To black in half the duration, onFadeOut, back in the other half, then onFadeIn.
    static void FadeOutIn(float duration, Callback onFadeOut = {}, Callback onFadeIn = {});
    // From black to clear in the duration, then onFadeIn.
    static void FadeIn(float duration, Callback onFadeIn = {});

protected:
    void Start() override;

private:
    // Starts a fade from `from`; false (logged) when there is no fader to run it.
    static Black* Begin(float from);
    void End(const Callback& onFadeIn);

    Engine::Sequence s;
};

}  // namespace UI
