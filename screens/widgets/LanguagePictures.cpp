#include "screens/widgets/LanguagePictures.h"

#include "client/localization/Localization.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace UI {

void LocalImg::OnCreated() {
    using KPlugin::Localization::LanguageEnum;
    const bool chinese = KPlugin::Localization::Localization::Language() == LanguageEnum::zh;
    if (imgZH) imgZH->GetNode()->SetActive(chinese);
    if (imgEN) imgEN->GetNode()->SetActive(!chinese);
}

void ShineItem::Start() {
    if (image)
        Engine::Tweens::Fade(image.Get(), 1, PASS_SECONDS).SetLoops(PASSES, Engine::LoopType::Yoyo);
}

void RegisterLanguagePictures() {
    Engine::TypeRegistry::Register<LocalImg>("LocalImg")
        .Field("imgZH", &LocalImg::imgZH)
        .Field("imgEN", &LocalImg::imgEN);
    Engine::TypeRegistry::Register<ShineItem>("ShineItem").Field("image", &ShineItem::image);
}

}  // namespace UI
