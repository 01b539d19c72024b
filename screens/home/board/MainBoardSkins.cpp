// The wallpaper behind every screen and the skin unlocks the skin shop asks for.
#include <algorithm>
#include <string>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/ShopModule.h"
#include "engine/core/Log.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/manager/GameManager.h"
#include "game/manager/WallPaper.h"
#include "net/resources/UResources.h"
#include "screens/home/MainBoard.h"
#include "ui_framework/scroll/SimpleScroller.h"

namespace UI {
namespace {

using GameClient::Client;

std::string WallpaperPath(int id) {
    return "Style_WallPaper/Style" + std::to_string(id) + "_WallPaper";
}

// Unlocks entry `id` of a catalogue list, counted from 1, and makes it the current skin of its
// kind; null (logged, nothing changed) when the list has no such entry.
template <typename Info>
Info* Unlock(std::vector<Info>& list, Info*& current, int id, const char* kind) {
    if (id < 1 || id > static_cast<int>(list.size())) {
        Engine::Log::Error(std::string("[MainBoard] there is no ") + kind + " skin " +
                           std::to_string(id) + " to unlock");
        return nullptr;
    }
    Info& info = list[static_cast<std::size_t>(id - 1)];
    info.IsLock = false;
    // The current skin is a pointer into the vector, not a copy, so the list must not grow or be
    // reordered while that pointer is in use.
    current = &info;
    return &info;
}

void RefreshList(SimpleScroller* sc) {
    if (sc) sc->SetDatas(sc->Data);
}

}  // namespace

// Paints the wallpaper whose ID GameManager holds. Code that wants a different one sets
// currentWallpaperID first, as PackWallpaper::Grant does.
void MainBoard::ChangeBGSistyle() {
    const Game::GameManager* manager = Game::GameManager::Ins();
    if (!manager) return;
    const int id = manager->currentWallpaperID;
    const auto texture = KPlugin::Update::UResources::Load<Engine::Texture2D>(WallpaperPath(id));
    // A missing texture leaves both the old picture and CurrentPaperIndex as they were, so the
    // recorded index does not move to a wallpaper that failed to load.
    if (!texture) {
        Engine::Log::Error("[MainBoard] the wallpaper \"" + WallpaperPath(id) + "\" is missing");
        return;
    }
    if (Game::WallPaper* wallPaper = Game::WallPaper::Ins()) {
        Engine::Node* picture =
            wallPaper->GetNode()->ChildCount() > 0 ? wallPaper->GetNode()->Child(0) : nullptr;
        if (picture) picture->SetActive(true);
        if (wallPaper->rawWallPaper)
            wallPaper->rawWallPaper->SetTexture(texture->id, texture->size);
    }
    // Recorded even when there is no WallPaper object to paint on, because the choice itself is
    // valid once its texture has loaded.
    Client::Ins()->Game->CurrentPaperIndex = id;
}

void MainBoard::InstallWallpaperHook() {
    Game::GameManager* manager = Game::GameManager::Ins();
    if (!manager) return;
    // The hook lives in GameManager and can outlast this screen, so it holds a Ref and tests it
    // before the call.
    Engine::Ref<MainBoard> self(this);
    manager->Link.Home.ChangeBGSistyle = [self] {
        if (self) self->ChangeBGSistyle();
    };
}

// Collects the IDs of skins that are still locked, one list for each kind. The IDs are added to
// what the lists already hold, so a second call without clearing them would list the same skins
// twice.
void MainBoard::ListLockedSkins() {
    GameClient::ShopModule& shop = *Client::Ins()->Shop;
    GameClient::GameModule& game = *Client::Ins()->Game;
    for (const auto& info : shop.listWallPaperStyleInfos)
        if (info.IsLock) game.listwallpaperdonthaveInfos.push_back(info.ID);
    for (const auto& info : shop.listBuretStyleInfos)
        if (info.IsLock) game.listBuretDontHaveInfos.push_back(info.ID);
    for (const auto& info : shop.listBallStyleInfos)
        if (info.IsLock) game.listBallDontHaveInfos.push_back(info.ID);
}

// On an unknown ID the result still carries the ID that was asked for, and neither the wallpaper
// nor the list is touched. The list is refreshed and scrolled only when isUseSC is set and a
// scroller is given.
UnLokcItem MainBoard::UnLockWallPaperStyle(SimpleScroller* sc, bool isUseSC, int id) {
    GameClient::ShopModule& shop = *Client::Ins()->Shop;
    const auto* info =
        Unlock(shop.listWallPaperStyleInfos, shop.currentWallPaperStyleInfo, id, "wallpaper");
    if (!info) return {UnlockType::WallPaper, id};
    ChangeBGSistyle();
    if (isUseSC && sc) {
        RefreshList(sc);
        // Position 1 is the top and 0 the bottom. With 10 cells, ID 3 gives 1 - 2/10 = 0.8, while
        // ID 12 gives -0.1 and is clamped to 0.
        if (auto* scroll = sc->GetNode()->GetComponent<Engine::ScrollRect>();
            scroll && sc->ItemCount() > 0)
            // A list that leaves wallpapers out (the VIP ones) has fewer cells than IDs.
            scroll->SetVerticalNormalizedPosition(
                std::clamp(1.0f - static_cast<float>(id - 1) / static_cast<float>(sc->ItemCount()),
                           0.0f, 1.0f));
    }
    return {UnlockType::WallPaper, info->ID};
}

UnLokcItem MainBoard::UnLockBallStyle(SimpleScroller* sc, bool isUseSC, int id) {
    GameClient::ShopModule& shop = *Client::Ins()->Shop;
    const auto* info = Unlock(shop.listBallStyleInfos, shop.currentBallStyleInfo, id, "ball");
    // Unlike the wallpaper case, nothing is repainted or scrolled; the list only gets its own data
    // again so that its cells show the new lock state.
    if (info && isUseSC) RefreshList(sc);
    return {UnlockType::Ball, info ? info->ID : id};
}

UnLokcItem MainBoard::UnLockBurstStyle(SimpleScroller* sc, bool isUseSC, int id) {
    GameClient::ShopModule& shop = *Client::Ins()->Shop;
    const auto* info = Unlock(shop.listBuretStyleInfos, shop.currentBuretStyleInfo, id, "bottle");
    if (info && isUseSC) RefreshList(sc);
    return {UnlockType::Burst, info ? info->ID : id};
}

}  // namespace UI
