#pragma once
// The board's pictures come from the atlas "UI": balls "Style{skin}_Ball{code}", bottles
// "Style{skin}_buret".
#include <memory>
#include <string>

#include "engine/resources/Texture2D.h"

namespace Game::BoardSprites {

std::string BallSpriteName(int skinId, int colorCode);
std::string BottleSpriteName(int skinId);

// The sprite of that name in the atlas "UI"; null (with an error logged) when the atlas is missing
// or has no such sprite, so a missing picture leaves the old look rather than stopping the board.
std::shared_ptr<const Engine::Sprite> Find(const std::string& name);

}  // namespace Game::BoardSprites
