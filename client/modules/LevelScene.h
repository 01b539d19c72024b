#pragma once
// What the game module asks of the level screen while it exists: the piggy-bank display, the
// coin-gain effect at the guide finger and the in-level wallpaper. The level screen installs
// itself on the game module (SetLevelScene) when it opens and removes itself when it goes; with
// none installed those requests are skipped, so the module runs and tests without screens.
#include <string>

#include "client/modules/ItemTypes.h"

namespace GameClient {

class ILevelScene {
public:
    virtual ~ILevelScene() = default;

    virtual void RefreshPiggyBank() = 0;
    // A coin-gain effect of that kind at the position of the screen's guide finger.
    virtual void PlayCurrencyGain(CurrencyType type) = 0;
    virtual void HideWallpaper() = 0;
    // Shows the wallpaper object's picture with the texture at `texturePath`
    // ("Style_WallPaper/Style3_WallPaper").
    virtual void ShowWallpaper(const std::string& texturePath) = 0;
};

}  // namespace GameClient
