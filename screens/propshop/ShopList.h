#pragma once
// What the prop and coin shop lists, in order: the time-limited gift while it runs, the coin
// video, the products the shop sells (by their order index), and the restore button. Kept apart
// from the dialog so the rules can be read, and tested, without a screen.
#include <string>
#include <vector>

#include "platform/pay/IAPProduct.h"
#include "ui_framework/scroll/SimpleScroller.h"

namespace UI::ShopList {

// The list's own items besides the products.
inline constexpr const char* LIMIT_GIFT = "LimitGift";
inline constexpr const char* ADS = "Ads";
inline constexpr const char* RESTORE = "ReStore";

// The products the shop sells, from a list already sorted by order index: coins, gift packages,
// the three props and bottles, and removing adverts only for a player who still sees adverts.
std::vector<GameClient::IAPProduct> ShownProducts(const std::vector<GameClient::IAPProduct>& sorted,
                                                  bool adsRemoved, bool vip);

// The list items: "LimitGift" first when `withGift`, then "Ads", the products, "ReStore".
ScrollerData Items(const std::vector<GameClient::IAPProduct>& shown, bool withGift);

}  // namespace UI::ShopList
