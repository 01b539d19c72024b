#include "screens/widgets/ScreenShowEffects.h"

#include "engine/reflection/TypeRegistry.h"
#include "screens/tips/Black.h"
#include "ui_framework/effects/UITweener.h"

namespace UI {

void TweenOnUIShow::OnUIShow(const KUI::UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    for (UITweener* tweener : GetComponents<UITweener>()) {
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

void UIFadeIn::OnUIShow(const KUI::UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    if (!onlyOnResume) Black::FadeIn(FADE_SECONDS);
}

void UIFadeIn::OnUIResume(bool fromCover) {
    UIBehaviour::OnUIResume(fromCover);
    if (fromCover) Black::FadeIn(FADE_SECONDS);
}

void RegisterScreenShowEffects() {
    Engine::TypeRegistry::Register<TweenOnUIShow>("TweenOnUIShow");
    Engine::TypeRegistry::Register<UIFadeIn>("UIFadeIn")
        .Field("onlyOnResume", &UIFadeIn::onlyOnResume);
}

}  // namespace UI
