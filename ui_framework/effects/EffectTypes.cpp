#include "ui_framework/effects/EffectTypes.h"

#include "ui_framework/effects/ButtonEffects.h"
#include "ui_framework/effects/TransformTweeners.h"
#include "ui_framework/effects/TweenCanvasGroupAlpha.h"
#include "ui_framework/effects/UIEffectOrder.h"
#include "ui_framework/effects/UITweener.h"

namespace UI {

void RegisterEffectTypes() {
    static const bool registered = [] {
        UITweener::Register();
        RegisterTransformTweeners();
        TweenCanvasGroupAlpha::Register();
        RegisterButtonEffects();
        UIEffectOrder::Register();
        return true;
    }();
    (void)registered;
}

}  // namespace UI
