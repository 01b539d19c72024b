#pragma once
// The skin shop: a full screen with three tabs (ball skins, bottle skins, wallpapers), each a
// recycling list of the catalogue's skins, the coin balance and a video that pays coins. Its
// cells choose skins and ask to buy them; the unlock confirmation answers with an event per kind,
// which only the page of the tab on screen takes, so one confirmation buys one skin.
#include <array>
#include <string>

#include "client/ClientEvent.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/home/board/UnLokcItem.h"
#include "ui_framework/scroll/SimpleScroller.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class MainBoard;

class ShopDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/ShopDialog";
    // What one watched video pays, and the advert cool-down it starts (watched or not).
    static constexpr int VIDEO_COINS = 200;
    static constexpr int VIDEO_COOL_DOWN = 300;

    Engine::Ref<Engine::Button> btnBack;
    Engine::Ref<Engine::Button> btnGetGold;
    Engine::Ref<Engine::Toggle> togBALL, togBURET, togWALLPAPER;
    Engine::Ref<SimpleScroller> scrollerBALL, scrollerBURET, scrollerWALLPAPER;
    Engine::Ref<Engine::Text> goldNumText;
    // Seconds of the video cool-down last set.
    int time = 0;

    // Covers the launcher's stack with the shop.
    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    bool OnBackKey() override;

    void OnBackClick();
    void OnGetGoldClick();

    // [price, id] from the unlock confirmation; each does nothing unless its tab is on.
    void OnUnlockBallClickRefresh(const GameClient::EventArgs& args);
    void OnUnlockBuretClickRefresh(const GameClient::EventArgs& args);
    void OnUnlockWallpaperClickRefresh(const GameClient::EventArgs& args);
    // A skin of the kind was put into use: its page is listed again where it was.
    void OnRefreshBallItem();
    void OnRefreshBuretItem();
    void OnRefreshWallpaperItem();

    // The shop, its cells and the list types.
    static void Register();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Each lists its kind's catalogue from the top, or where the list was when `keepPlace`.
    void InitBallStyleItem(bool keepPlace = false);
    void InitBuretStyleItem(bool keepPlace = false);
    void InitWallPaperStyleItem(bool keepPlace = false);
    void ShowGold();
    // The confirmed purchase of one skin: checked against the coins, unlocked and put into use
    // through the home screen, shown, charged and saved.
    using Unlock = UnLokcItem (MainBoard::*)(SimpleScroller*, bool, int);
    void Buy(const GameClient::EventArgs& args, int catalogueSize, Unlock unlock,
             SimpleScroller* list);

    struct Subscription {
        const GameClient::ClientEvent* event;
        GameClient::ListenerToken token;
    };
    std::array<Subscription, 6> subscriptions_{};
};

}  // namespace UI
