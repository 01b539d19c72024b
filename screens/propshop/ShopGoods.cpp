/*
 * Walks a product's goods in array order and passes each usable pair to a visitor.
 */
#include "screens/propshop/ShopGoods.h"

namespace UI::ShopGoods {

void ForEachPair(const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JArray>& goods,
                 const std::function<void(GameClient::ItemTypeIAP, std::int32_t)>& visit) {
    if (!goods) return;
    for (int i = 0; i < goods->Count(); ++i) {
        const auto pair = (*goods)[i]->GetArray();
        if (!pair || pair->Count() < 1) continue;
        // Goods [[2, 5], [3], []] give the visits (2, 5) and (3, 0).
        visit(static_cast<GameClient::ItemTypeIAP>((*pair)[0]->OptInt(0)),
              pair->Count() > 1 ? (*pair)[1]->OptInt(0) : 0);
    }
}

}  // namespace UI::ShopGoods
