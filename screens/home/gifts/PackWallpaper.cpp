/*
 * Picks the wallpaper that comes with the new-player pack, then unlocks it, puts it in use and
 * saves the game.
 */
#include "screens/home/gifts/PackWallpaper.h"

#include "client/Client.h"
#include "client/modules/ShopModule.h"
#include "engine/core/Log.h"
#include "game/manager/GameManager.h"
#include "screens/home/MainBoard.h"

namespace UI::PackWallpaper {

int Chosen(const GameClient::Client& client) {
    const auto& wallpapers = client.Shop->listWallPaperStyleInfos;
    for (const auto& info : wallpapers)
        if (info.IsVip) return info.ID;
    return wallpapers.size() > 1 ? wallpapers[1].ID : 0;
}

void Grant(GameClient::Client& client) {
    const int id = Chosen(client);
    auto& wallpapers = client.Shop->listWallPaperStyleInfos;
    // IDs are used as positions counted from 1, so ID 3 is element 2. The 0 that Chosen returns
    // for lack of a wallpaper stops here.
    if (id < 1 || id > static_cast<int>(wallpapers.size())) {
        Engine::Log::Warning("[NewPlayerRewardDialog] the catalogue has no wallpaper to give");
        return;
    }
    Game::WallPaperStyleInfo& info = wallpapers[static_cast<std::size_t>(id - 1)];
    info.IsLock = false;
    client.Shop->currentWallPaperStyleInfo = &info;
    // The ID must be set before ChangeBGSistyle, which reads it from GameManager.
    if (Game::GameManager* manager = Game::GameManager::Ins()) manager->currentWallpaperID = id;
    if (MainBoard* home = MainBoard::Ins()) home->ChangeBGSistyle();
    client.Save();
}

}  // namespace UI::PackWallpaper
