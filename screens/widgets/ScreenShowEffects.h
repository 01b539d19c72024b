#pragma once
// Screen behaviours that play something when their screen appears: the tweeners placed beside
// them, or a fade in from black.
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

// Replays every component tweener on its object from the start each time the screen is shown.
class TweenOnUIShow final : public KUI::UIBehaviour {
public:
    void OnUIShow(const KUI::UIArgs& args) override;
};

// Fades in from black when the screen is shown (unless `onlyOnResume`) and when it comes back
// from being covered by another page; a dialog closing above it brings no fade.
class UIFadeIn final : public KUI::UIBehaviour {
public:
    static constexpr float FADE_SECONDS = 0.5f;

    bool onlyOnResume = false;

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIResume(bool fromCover) override;
};

void RegisterScreenShowEffects();

}  // namespace UI
