/*
 * Reads products through their JSON: one function looks into the order, another walks the goods,
 * and the two lookups build on these. A lookup that finds nothing gives an empty optional, so a
 * found count of 0 stays distinct from no match.
 */
#include "screens/common/Catalogue.h"

#include <utility>

#include "client/Client.h"

namespace UI::Catalogue {

using GameClient::IAPProduct;
using GameClient::ItemTypeIAP;
using GameClient::ProductType;

ProductType KindOf(const IAPProduct& product) {
    return (*product.PayOrder.Info)["ptype"]->OptEnum(ProductType::Coin);
}

void ForEachPair(const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JArray>& goods,
                 const std::function<void(ItemTypeIAP, std::int32_t)>& visit) {
    if (!goods) return;
    for (int i = 0; i < goods->Count(); ++i) {
        const auto pair = (*goods)[i]->GetArray();
        if (!pair || pair->Count() < 1) continue;
        visit(static_cast<ItemTypeIAP>((*pair)[0]->OptInt(0)),
              pair->Count() > 1 ? (*pair)[1]->OptInt(0) : 0);
    }
}

std::optional<std::int32_t> AmountOf(const IAPProduct& product, ItemTypeIAP item) {
    std::optional<std::int32_t> amount;
    ForEachPair(product.Goods, [&](ItemTypeIAP kind, std::int32_t count) {
        // The walk has no way to stop early, so an amount already found blocks later pairs: for
        // goods [[1, 5], [1, 9]] and item 1 the result is 5.
        if (kind == item && !amount) amount = count;
    });
    return amount;
}

std::optional<IAPProduct> LastOf(ProductType kind) {
    const GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->IAP) return std::nullopt;
    std::optional<IAPProduct> last;
    // Each match replaces the one before it, which is what makes the last one win.
    for (IAPProduct& product : client->IAP->GetProductList())
        if (KindOf(product) == kind) last = std::move(product);
    return last;
}

}  // namespace UI::Catalogue
