#pragma once
// One product of the shop as the player sees it: its texts, kind, contents and price, built from
// a pay order, with buying and restoring.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/pay/KGamePayOrder.h"

namespace GameClient {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::KGameCenter::KGamePayOrder;

enum class IAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// "ptype" of an order's "info": which screens show the product.
enum class ProductType {
    Coin = 0,
    Vip = 3,
    GiftPackage = 4,
    FirstPackage = 5,
    RemoveAds = 6,
    Bank = 7,
    FirstTimeLimitPackage = 8,
    RevokeItem = 9,
    MagicItem = 10,
    ShufflingItem = 11,
    Bottle = 12,
};

// The goods handler: the [item kind, amount] pairs to grant, absent when nothing was bought.
using GoodsHandler = std::function<void(const JRef<JArray>& goods)>;

class IAPProduct {
public:
    static constexpr const char* CONSUMABLE_RESTORE_LOG =
        "This Product is Consumable, can not restore!";

    IAPProduct() = default;
    // `payType` is the configuration's TypeName.
    IAPProduct(const KGamePayOrder& order, const std::string& payType);

    // "$" and the US price, or "￥" and the Chinese price in Simplified Chinese; the host's price
    // for the store id (the configuration's "IAPPrice") wins in every language.
    std::string LocalPrice() const;
    // Buys one unit. Offline: the handler gets the goods once the host confirms. Online: the pay
    // results once the host confirms and the product list was refreshed (or, with `online`,
    // an empty array: the host's "IAP.Result" brings the grant). Nothing on failure.
    void Consumable(GoodsHandler handler, bool online = false) const;
    // Products that are not consumable only: the goods once the host confirms, else nothing.
    void Restore(GoodsHandler handler) const;

    std::int32_t ID = 0;
    std::string Name;
    std::string Desc;
    std::string ImgName;
    IAPProductType Type = IAPProductType::Consumable;
    JRef<JArray> Goods = JArray::New();
    float CNPrice = 0;
    float USPrice = 0;
    std::int32_t OrderIndex = 0;
    std::string StoreID;
    KGamePayOrder PayOrder;
    bool HasOrder = false;
    // {"productType", "desc", "payType"}
    JRef<JObject> OtherInfo = JObject::New();
};

}  // namespace GameClient
