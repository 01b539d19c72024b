#include "ui_framework/text/ImageSpriteReassign.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Atlas.h"
#include "ui_framework/text/LocalizedResource.h"

namespace KPlugin::UI {

void ImageSpriteReassign::ReAssign() {
    if (!image) image = GetComponent<Engine::UiImage>();
    if (!image) return;
    std::shared_ptr<const Engine::Sprite> sprite;
    if (atlasPath.empty()) {
        sprite = LoadLocalized<Engine::Sprite>(spriteName);
    } else if (const auto atlas = LoadLocalized<Engine::Atlas>(atlasPath)) {
        sprite = atlas->GetSprite(spriteName);
    }
    image->SetSprite(sprite);
    if (autoResize && sprite) image->SetNativeSize();
}

void ImageSpriteReassign::Register() {
    Engine::TypeRegistry::Register<ImageSpriteReassign>("ImageSpriteReassign")
        .Field("atlasPath", &ImageSpriteReassign::atlasPath)
        .Field("spriteName", &ImageSpriteReassign::spriteName)
        .Field("autoResize", &ImageSpriteReassign::autoResize)
        .Field("image", &ImageSpriteReassign::image);
}

}  // namespace KPlugin::UI
