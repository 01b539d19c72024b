#pragma once
// The level scene's wallpaper: one raw image the home screen puts the chosen wallpaper's texture
// on. Its node's first child is the picture that shows.
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "foundation/engine/Singleton.h"

namespace Game {

class WallPaper final : public Singleton<WallPaper> {
public:
    Engine::Ref<Engine::RawImage> rawWallPaper;
};

}  // namespace Game
