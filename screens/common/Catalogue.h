#pragma once
// Questions the paid screens ask of the purchase module's catalogue: what a product is sold as
// (its order's "ptype"), what its goods hold (the [item kind, count] pairs), and which product of
// a kind a screen sells.
#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/json/JArray.h"
#include "platform/IAPModule.h"

namespace UI::Catalogue {

// The order's "info" "ptype"; an order without one sells coins.
GameClient::ProductType KindOf(const GameClient::IAPProduct& product);

// Each [item kind, count] pair of `goods`, in order. A pair that is not an array of at least a
// kind is skipped; a missing count reads as 0.
void ForEachPair(
    const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JArray>& goods,
    const std::function<void(GameClient::ItemTypeIAP kind, std::int32_t count)>& visit);

// The count of the first goods pair of `item`, if the goods hold one.
std::optional<std::int32_t> AmountOf(const GameClient::IAPProduct& product,
                                     GameClient::ItemTypeIAP item);

// The last product of `kind` in catalogue order, if the running client's catalogue has one.
std::optional<GameClient::IAPProduct> LastOf(GameClient::ProductType kind);

}  // namespace UI::Catalogue
