/*
 * Decides which products the shop sells and lays out its rows, with no state of its own. The
 * dialog filters the products first and then passes the result on to be wrapped as list items.
 */
#include "screens/propshop/ShopList.h"

#include <algorithm>

#include "screens/common/Catalogue.h"

namespace UI::ShopList {

using GameClient::IAPProduct;
using GameClient::ProductType;

std::vector<IAPProduct> ShownProducts(const std::vector<IAPProduct>& sorted, bool adsRemoved,
                                      bool vip) {
    std::vector<IAPProduct> shown;
    std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(shown),
                 [adsRemoved, vip](const IAPProduct& product) {
                     switch (Catalogue::KindOf(product)) {
                         case ProductType::Coin:
                         case ProductType::GiftPackage:
                         case ProductType::RevokeItem:
                         case ProductType::MagicItem:
                         case ProductType::ShufflingItem:
                         case ProductType::Bottle:
                             return true;
                         case ProductType::RemoveAds:
                             return !adsRemoved && !vip;
                         // The time-limited pack ends here too: it reaches the list through the
                         // LIMIT_GIFT marker, not as a product.
                         default:
                             return false;
                     }
                 });
    return shown;
}

ScrollerData Items(const std::vector<IAPProduct>& shown, bool withGift) {
    auto items = std::make_shared<std::vector<std::any>>();
    // Markers are stored as std::string because the cell casts to that type; a bare const char*
    // would match nothing. Two products with the gift make five rows, no products without it make
    // two.
    if (withGift) items->emplace_back(std::string(LIMIT_GIFT));
    items->emplace_back(std::string(ADS));
    for (const IAPProduct& product : shown) items->emplace_back(product);
    items->emplace_back(std::string(RESTORE));
    return items;
}

}  // namespace UI::ShopList
