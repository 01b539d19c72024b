/*
 * Builds a shop product from a pay order, picks the price text to show, and runs buying and
 * restoring. Buying goes through the order's StartPay, which calls back here to reach the host;
 * the host's answer then decides what the goods handler gets. A product made without an order has
 * HasOrder false, and buying or restoring it answers at once with absent goods.
 */
#include "platform/pay/IAPProduct.h"

#include "client/Client.h"
#include "client/localization/Localization.h"
#include "engine/core/Log.h"
#include "foundation/culture/NumberFormat.h"
#include "platform/IAPModule.h"
#include "platform/NativeModule.h"

namespace GameClient {

IAPProduct::IAPProduct(const KGamePayOrder& order, const std::string& payType)
    : ID(order.ID),
      Name((*order.Info)["name"]->OptString()),
      Desc((*order.Info)["desc"]->OptString()),
      ImgName((*order.Info)["img"]->OptString()),
      Type((*order.Info)["type"]->OptEnum(IAPProductType::Consumable)),
      Goods(order.Payload),
      CNPrice(order.CnPrice),
      USPrice(order.UsPrice),
      OrderIndex(order.OrderIndex),
      StoreID(order.StoreID),
      PayOrder(order),
      HasOrder(true) {
    // StartPay reads these back by name: "payType" when the service creates the order, "desc" and
    // "productType" for the host's order object.
    OtherInfo->Add("productType", static_cast<std::int32_t>(Type));
    OtherInfo->Add("desc", Desc);
    OtherInfo->Add("payType", payType);
}

std::string IAPProduct::LocalPrice() const {
    if (const Client* client = Client::Ins()) {
        if (const JRef<JObject> prices = client->Config["IAPPrice"]->GetObject()) {
            // A price that is missing or not a string falls through to the order's own price.
            if (const std::optional<std::string> stored = (*prices)[StoreID]->GetString())
                return *stored;
        }
    }
    // Prices are written the same way whatever the culture, as the store lists them.
    const auto& invariant = KPlugin::Culture::InvariantCulture();
    using KPlugin::Localization::LanguageEnum;
    if (KPlugin::Localization::Localization::Language() == LanguageEnum::zh)
        return "￥" + KPlugin::Culture::FormatFloat(CNPrice, invariant);
    return "$" + KPlugin::Culture::FormatFloat(USPrice, invariant);
}

void IAPProduct::Consumable(GoodsHandler handler, bool online) const {
    if (!HasOrder) {
        if (handler) handler({});
        return;
    }
    // The callbacks hold copies and never this product, since the answer may come after the
    // product is gone.
    const KGamePayOrder order = PayOrder;
    const JRef<JArray> goods = Goods;
    order.StartPay(
        1, *OtherInfo,
        [](const JObject& info, NativeHandler answer) {
            // The client is looked up only now: an online order gets here after the service has
            // answered, and the run may have ended meanwhile.
            if (Client* current = Client::Ins()) current->Native->Order(info, std::move(answer));
        },
        [offline = order.isOffine, goods, online, handler](const JRef<JObject>& answer) {
            if (!handler) return;
            if (!answer) {
                handler({});
            } else if (offline) {
                handler(goods);
            } else if (online) {
                // Empty but present means paid, with the grant to follow; absent goods would read
                // as nothing bought.
                handler(JArray::New());
            } else {
                KGamePayOrder::GetPayResult([handler](const JRef<JArray>& results) {
                    Client* current = Client::Ins();
                    if (!results || !current || !current->IAP) {
                        handler(results);
                        return;
                    }
                    // The results wait for the refresh, so the handler runs with the product list
                    // already updated.
                    current->IAP->UpdateProducts([handler, results] { handler(results); });
                });
            }
        });
}

void IAPProduct::Restore(GoodsHandler handler) const {
    if (!HasOrder) {
        if (handler) handler({});
        return;
    }
    if (Type == IAPProductType::Consumable) {
        Engine::Log::Info(CONSUMABLE_RESTORE_LOG);
        if (handler) handler({});
        return;
    }
    Client* client = Client::Ins();
    if (!client) return;
    client->Native->Restore(*PayOrder.ToJson(),
                            [goods = Goods, handler](const JRef<JObject>& answer) {
                                // The host's answer only says yes or no here; what is granted are
                                // the goods the product was built with.
                                if (handler) handler(answer ? goods : JRef<JArray>());
                            });
}

}  // namespace GameClient
