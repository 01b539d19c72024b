/*
 * Registers the button effects and their fields by name with the type registry. The three tweening
 * effects share one template because their fields all come from the same kind of base.
 */
#include "ui_framework/effects/ButtonEffects.h"

#include "engine/reflection/TypeRegistry.h"

namespace UI {

namespace {

template <typename T>
void RegisterButtonTween(const char* name) {
    using Base = UIButtonTween<typename T::Tweener>;
    // The address of an inherited member has the base class's pointer type, so each cast turns it
    // into a pointer to a member of T.
    Engine::TypeRegistry::Register<T>(name)
        .Field("tweenTarget", static_cast<Engine::Ref<Engine::Node> T::*>(&Base::tweenTarget))
        .Field("hover", static_cast<typename Base::Value T::*>(&Base::hover))
        .Field("pressed", static_cast<typename Base::Value T::*>(&Base::pressed))
        .Field("duration", static_cast<float T::*>(&Base::duration));
}

}  // namespace

void RegisterButtonEffects() {
    RegisterButtonTween<UIButtonOffset>("UIButtonOffset");
    RegisterButtonTween<UIButtonRotation>("UIButtonRotation");
    RegisterButtonTween<UIButtonScale>("UIButtonScale");
    // This effect is not a tween and declares its own fields, so it needs neither the template nor
    // the casts.
    Engine::TypeRegistry::Register<UIButtonActivate>("UIButtonActivate")
        .Field("target", &UIButtonActivate::target)
        .Field("state", &UIButtonActivate::state);
}

}  // namespace UI
