/*
 * Reads and writes opacity through one canvas group, which Group finds or adds on first use and
 * then keeps.
 */
#include "ui_framework/effects/TweenCanvasGroupAlpha.h"

#include "engine/reflection/TypeRegistry.h"

namespace UI {

float TweenCanvasGroupAlpha::GetValue() const { return Group().GetAlpha(); }

void TweenCanvasGroupAlpha::SetValue(float alpha) { Group().SetAlpha(alpha); }

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(Engine::Node* node, float seconds,
                                                    float alpha) {
    return BeginTo<TweenCanvasGroupAlpha>(node, seconds, alpha);
}

// Even a read can add a component: GetValue is const yet comes through here, which is why the
// cached reference is mutable. BeginTo reads the value before it launches, so the group exists by
// the first step.
Engine::CanvasGroup& TweenCanvasGroupAlpha::Group() const {
    if (!mCanvasGroup) {
        Engine::Node* node = GetNode();
        Engine::CanvasGroup* group = node->GetComponentInChildren<Engine::CanvasGroup>(true);
        mCanvasGroup = group ? group : node->AddComponent<Engine::CanvasGroup>();
    }
    return *mCanvasGroup;
}

void TweenCanvasGroupAlpha::Register() {
    using Member = float TweenCanvasGroupAlpha::*;
    Engine::TypeRegistry::Register<TweenCanvasGroupAlpha>("TweenCanvasGroupAlpha")
        .Base<UITweener>()
        .Field("from", static_cast<Member>(&TweenCanvasGroupAlpha::from))
        .Field("to", static_cast<Member>(&TweenCanvasGroupAlpha::to));
}

}  // namespace UI
