/*
 * Runs the registration functions of the effect and text components behind one function-local
 * static.
 */
#include "ui_framework/effects/EffectTypes.h"

#include "ui_framework/effects/ButtonEffects.h"
#include "ui_framework/effects/ComponentAutoBindTool.h"
#include "ui_framework/effects/TransformTweeners.h"
#include "ui_framework/effects/TweenCanvasGroupAlpha.h"
#include "ui_framework/effects/UIEffectOrder.h"
#include "ui_framework/effects/UITweener.h"
#include "ui_framework/text/ImageSpriteReassign.h"
#include "ui_framework/text/TextFontReassign.h"

namespace UI {

void RegisterEffectTypes() {
    // C++ runs this lambda when control first gets here and not again, even with several threads
    // calling; the returned true just gives the static a value.
    static const bool registered = [] {
        // The base goes first, since the tweeners registered next name UITweener as their Base.
        UITweener::Register();
        RegisterTransformTweeners();
        TweenCanvasGroupAlpha::Register();
        RegisterButtonEffects();
        UIEffectOrder::Register();
        ComponentAutoBindTool::Register();
        KPlugin::UI::TextFontReassign::Register();
        KPlugin::UI::ImageSpriteReassign::Register();
        return true;
    }();
    (void)registered;
}

}  // namespace UI
