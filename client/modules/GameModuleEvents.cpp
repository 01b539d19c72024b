/*
 * Gives storage to the events that the game module triggers and the screens listen to.
 * Initialisers in one source file run from top to bottom, so moving a line here renumbers the
 * handles after it.
 */
#include "client/modules/GameModuleEvents.h"

namespace GameClient {

// One translation unit, so the handles are numbered in exactly this order.
const ClientEvent GameModuleEvents::EventOnRefreshRemoveAds;
const ClientEvent GameModuleEvents::EventOnReFreshVipState;
const ClientEvent GameModuleEvents::EventOnRefreshPropNum;
const ClientEvent GameModuleEvents::EventOnTomorrow;
const ClientEvent GameModuleEvents::EventOnWin;
const ClientEvent GameModuleEvents::EventOnLevelTitle;
const ClientEvent GameModuleEvents::EventOnRefreshCoinDiamond;
const ClientEvent GameModuleEvents::EventOnRefreshShopWallpaperItem;
const ClientEvent GameModuleEvents::EventRefreshShopBallItem;
const ClientEvent GameModuleEvents::EventRefreshShopBuretItem;
const ClientEvent GameModuleEvents::EventRefreshProp;
const ClientEvent GameModuleEvents::EventRefreshBallItem;
const ClientEvent GameModuleEvents::EventRefreshBuretItem;
const ClientEvent GameModuleEvents::EventRefreshWallpaperItem;
// SetPlayerGetMoney triggers this after storing the balance, so a listener that reads it back gets
// the new value.
const ClientEvent GameModuleEvents::ReFreshGetMoney;

}  // namespace GameClient
