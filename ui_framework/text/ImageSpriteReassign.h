#pragma once
// Gives an image its sprite by resource path when it is created: a picture of its own
// (`atlasPath` empty) or an entry of an atlas, each looked up as localized resources are, so
// pictures with words in them follow the language.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

namespace KPlugin::UI {

class ImageSpriteReassign final : public Engine::Behaviour {
public:
    std::string atlasPath;
    std::string spriteName;
    // The image takes the sprite's own size.
    bool autoResize = false;
    Engine::Ref<Engine::UiImage> image;

    // A sprite that is not found leaves the image without one.
    void ReAssign();

    static void Register();

protected:
    void OnCreated() override { ReAssign(); }
};

}  // namespace KPlugin::UI
