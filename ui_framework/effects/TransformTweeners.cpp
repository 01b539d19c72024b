#include "ui_framework/effects/TransformTweeners.h"

#include "engine/reflection/TypeRegistry.h"

namespace UI {

namespace {

template <typename T>
void RegisterVectorTweener(const char* name) {
    // The values live in the shared base; the registry takes them as members of T.
    using Member = typename T::Value T::*;
    Engine::TypeRegistry::Register<T>(name)
        .template Base<UITweener>()
        .Field("from", static_cast<Member>(&T::from))
        .Field("to", static_cast<Member>(&T::to));
}

}  // namespace

void RegisterTransformTweeners() {
    RegisterVectorTweener<TweenPosition>("TweenPosition");
    RegisterVectorTweener<TweenRotation>("TweenRotation");
    RegisterVectorTweener<TweenScale>("TweenScale");
}

}  // namespace UI
