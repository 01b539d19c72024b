#include "screens/home/gifts/GiftProducts.h"

#include <string>

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "screens/tips/CommonTip.h"

namespace UI::GiftProducts {

using GameClient::IAPProduct;
using GameClient::ItemTypeIAP;
using GameClient::ProductType;

ProductType KindOf(const IAPProduct& product) {
    return static_cast<ProductType>((*product.PayOrder.Info)["ptype"]->OptInt(0));
}

std::optional<int> AmountOf(const IAPProduct& product, ItemTypeIAP item) {
    for (int i = 0; i < product.Goods->Count(); ++i) {
        const auto pair = (*product.Goods)[i]->GetArray();
        if (!pair || pair->Count() < 1) continue;
        if ((*pair)[0]->OptInt(0) != static_cast<int>(item)) continue;
        return pair->Count() > 1 ? (*pair)[1]->OptInt(0) : 0;
    }
    return std::nullopt;
}

std::optional<IAPProduct> LastOf(ProductType kind) {
    const GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->IAP) return std::nullopt;
    std::optional<IAPProduct> last;
    for (IAPProduct& product : client->IAP->GetProductList())
        if (KindOf(product) == kind) last = std::move(product);
    return last;
}

void ShowPack(const IAPProduct& pack, const PackTexts& texts) {
    constexpr ItemTypeIAP SHOWN[] = {ItemTypeIAP::Coin, ItemTypeIAP::Bottle,
                                     ItemTypeIAP::RevokeItem, ItemTypeIAP::ShufflingItem,
                                     ItemTypeIAP::MagicItem};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) texts[i]->SetText("x" + std::to_string(AmountOf(pack, SHOWN[i]).value_or(0)));
}

std::optional<IAPProduct> OfferPack(ProductType kind, const PackTexts& texts,
                                    const Engine::Ref<Engine::Text>& price) {
    std::optional<IAPProduct> pack = LastOf(kind);
    if (!pack) return pack;
    ShowPack(*pack, texts);
    if (price) price->SetText(pack->LocalPrice());
    return pack;
}

void TipNoPack() { CommonTip::ShowKey("GAMEUI_SHOPITEM_BTNCONSUMABLE"); }

}  // namespace UI::GiftProducts
