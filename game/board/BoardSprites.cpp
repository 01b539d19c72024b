/*
 * Builds the sprite names for a skin and looks them up in the shared atlas; skin 2 with colour
 * code 3 gives "Style2_Ball3".
 */
#include "game/board/BoardSprites.h"

#include "engine/core/Log.h"
#include "engine/ui/Atlas.h"
#include "net/resources/UResources.h"

namespace Game::BoardSprites {

std::string BallSpriteName(int skinId, int colorCode) {
    return "Style" + std::to_string(skinId) + "_Ball" + std::to_string(colorCode);
}

std::string BottleSpriteName(int skinId) { return "Style" + std::to_string(skinId) + "_buret"; }

std::shared_ptr<const Engine::Sprite> Find(const std::string& name) {
    std::shared_ptr<const Engine::Atlas> atlas =
        KPlugin::Update::UResources::Load<Engine::Atlas>("UI");
    std::shared_ptr<const Engine::Sprite> sprite = atlas ? atlas->GetSprite(name) : nullptr;
    // A missing atlas and a missing sprite end in this same message.
    if (!sprite) Engine::Log::Error("[Board] the atlas \"UI\" has no sprite " + name);
    return sprite;
}

}  // namespace Game::BoardSprites
