/*
 * Checks that the handles in GameModuleEvents carry consecutive IDs in the order listed here. Only
 * distances from the first handle are compared, so the whole block may move to other numbers, but
 * inserting or reordering a handle inside it fails. The last one, for example, must be the first
 * ID plus 14.
 */
#include "client/modules/GameModuleEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace GameClient {
namespace {

TEST(GameModuleEventsTest, FifteenHandlesNumberedTogetherInTheirOrder) {
    using E = GameModuleEvents;
    const std::vector<const ClientEvent*> inOrder{
        &E::EventOnRefreshRemoveAds,
        &E::EventOnReFreshVipState,
        &E::EventOnRefreshPropNum,
        &E::EventOnTomorrow,
        &E::EventOnWin,
        &E::EventOnLevelTitle,
        &E::EventOnRefreshCoinDiamond,
        &E::EventOnRefreshShopWallpaperItem,
        &E::EventRefreshShopBallItem,
        &E::EventRefreshShopBuretItem,
        &E::EventRefreshProp,
        &E::EventRefreshBallItem,
        &E::EventRefreshBuretItem,
        &E::EventRefreshWallpaperItem,
        &E::ReFreshGetMoney,
    };
    for (std::size_t i = 1; i < inOrder.size(); ++i) {
        EXPECT_EQ(inOrder[i]->ID, inOrder[0]->ID + static_cast<int>(i)) << i;
    }
}

}  // namespace
}  // namespace GameClient
