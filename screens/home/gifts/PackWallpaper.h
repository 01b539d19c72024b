#pragma once
// The wallpaper the new-player pack brings: the catalogue's first VIP wallpaper (its second
// wallpaper when it has no VIP one). The pack gives the wallpaper itself, never its price in
// coins: it is unlocked for good, becomes the wallpaper in use, the home screen is repainted and
// the game saved.
namespace GameClient {
class Client;
}

namespace UI::PackWallpaper {

// The catalogue ID of the pack's wallpaper; 0 when the catalogue has only one wallpaper.
int Chosen(const GameClient::Client& client);
void Grant(GameClient::Client& client);

}  // namespace UI::PackWallpaper
