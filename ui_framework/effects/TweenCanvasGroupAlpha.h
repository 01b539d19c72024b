#pragma once
// A component tweener for the opacity of a group of controls: the object's own canvas group, else
// the first one below it, else one added to the object; found once and kept.
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "ui_framework/effects/UITweener.h"

namespace UI {

class TweenCanvasGroupAlpha final : public UITweenerOf<float> {
public:
    TweenCanvasGroupAlpha() { from = to = 1; }

    float GetValue() const override;
    void SetValue(float alpha) override;

    // From the current opacity to `alpha`; a duration of 0 or less sets it at once.
    static TweenCanvasGroupAlpha* Begin(Engine::Node* node, float seconds, float alpha);

    static void Register();

private:
    Engine::CanvasGroup& Group() const;

    mutable Engine::Ref<Engine::CanvasGroup> mCanvasGroup;
};

}  // namespace UI
