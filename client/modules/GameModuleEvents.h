#pragma once
// The game's own events: the game module announces on them that the player state changed, and
// screens refresh coins, props, skins and titles. They are static members of the game module
// (GameModule derives from this class, so callers write GameModule::EventOnWin); all fifteen are
// made together, in this order, when the program starts.
#include "client/ClientEvent.h"

namespace GameClient {

struct GameModuleEvents {
    static const ClientEvent EventOnRefreshRemoveAds;  // adverts were removed by a purchase
    static const ClientEvent EventOnReFreshVipState;   // the VIP state was refreshed
    static const ClientEvent EventOnRefreshPropNum;    // prop counts changed through the prop shop
    static const ClientEvent EventOnTomorrow;          // a new calendar day began
    static const ClientEvent EventOnWin;               // a level was won or restarted
    static const ClientEvent EventOnLevelTitle;        // the level title must be redrawn
    static const ClientEvent EventOnRefreshCoinDiamond;  // the coin balance changed
    static const ClientEvent
        EventOnRefreshShopWallpaperItem;                 // wallpaper shop cells must be redrawn
    static const ClientEvent EventRefreshShopBallItem;   // ball shop cells must be redrawn
    static const ClientEvent EventRefreshShopBuretItem;  // bottle shop cells must be redrawn
    static const ClientEvent EventRefreshProp;           // a prop count changed
    static const ClientEvent EventRefreshBallItem;       // the current ball skin changed
    static const ClientEvent EventRefreshBuretItem;      // the current bottle skin changed
    static const ClientEvent EventRefreshWallpaperItem;  // the current wallpaper changed
    static const ClientEvent ReFreshGetMoney;            // the piggy bank's cash balance changed
};

}  // namespace GameClient
