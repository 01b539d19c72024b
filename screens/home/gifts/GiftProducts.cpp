/*
 * Finds the pack a gift dialog sells in the catalogue and writes its contents and price into the
 * dialog's texts. OfferPack hands the pack back for the dialog to keep, and an empty result is the
 * dialog's cue to call TipNoPack.
 */
#include "screens/home/gifts/GiftProducts.h"

#include <string>

#include "client/localization/LocalizedUtil.h"
#include "screens/common/Catalogue.h"
#include "screens/tips/CommonTip.h"

namespace UI::GiftProducts {

using GameClient::IAPProduct;
using GameClient::ItemTypeIAP;
using GameClient::ProductType;

void ShowPack(const IAPProduct& pack, const PackTexts& texts) {
    // This order has to match PackTexts, as text i shows item i; a sixth text would need a sixth
    // entry here.
    constexpr ItemTypeIAP SHOWN[] = {ItemTypeIAP::Coin, ItemTypeIAP::Bottle,
                                     ItemTypeIAP::RevokeItem, ItemTypeIAP::ShufflingItem,
                                     ItemTypeIAP::MagicItem};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i])
            texts[i]->SetText("x" +
                              std::to_string(Catalogue::AmountOf(pack, SHOWN[i]).value_or(0)));
}

std::optional<IAPProduct> OfferPack(ProductType kind, const PackTexts& texts,
                                    const Engine::Ref<Engine::Text>& price) {
    std::optional<IAPProduct> pack = Catalogue::LastOf(kind);
    if (!pack) return pack;
    ShowPack(*pack, texts);
    if (price) price->SetText(pack->LocalPrice());
    return pack;
}

void TipNoPack() { CommonTip::ShowKey("GAMEUI_SHOPITEM_BTNCONSUMABLE"); }

}  // namespace UI::GiftProducts
