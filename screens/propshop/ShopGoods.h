#pragma once
// Reading a product's goods, the [item kind, count] pairs the shop's cells show and its
// purchases report. A pair that is not an array of at least a kind is skipped; a missing count
// reads as 0.
#include <cstdint>
#include <functional>

#include "foundation/json/JArray.h"
#include "platform/IAPModule.h"

namespace UI::ShopGoods {

void ForEachPair(
    const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JArray>& goods,
    const std::function<void(GameClient::ItemTypeIAP kind, std::int32_t count)>& visit);

}  // namespace UI::ShopGoods
