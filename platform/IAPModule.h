#pragma once
// In-app purchases: the product catalogue from the game-centre service (or a packaged offline
// list), the host's prices, and granting what was bought. The host's "IAP.Update" event brings
// store prices, "IAP.Result" says paid orders are waiting at the service.
//
// A result array is granted once: when the same pay results reach two callers (a purchase and the
// host's "IAP.Result" asked at the same time), the second grant of that array is skipped.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "client/BaseModule.h"
#include "foundation/json/JArray.h"
#include "platform/NativeDelegate.h"
#include "platform/pay/IAPProduct.h"

namespace GameClient {

using KPlugin::Data::Json::JArray;

// The first element of a goods pair.
enum class ItemTypeIAP {
    Coin = 1001,
    RevokeItem = 2000,
    MagicItem = 2001,
    ShufflingItem = 2002,
    VIP_Week = 3000,
    VIP_Month = 3001,
    Bank_GetCoin_1 = 4000,
    Bank_GetCoin_3 = 4001,
    Bank_GetCoin_5 = 4002,
    RemoveADS = 5000,
    FirstPackage = 6000,
    FirstLimitTimePackage = 7000,
    Bottle = 8000,
};

class IAPModule final : public BaseModule {
public:
    // Listens to the host's "IAP.Update" and "IAP.Result", then completes.
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;
    // Grants the pay results waiting at the service, then loads the catalogue and sends the host
    // the store ids to price.
    void Ready() override;
    void Destroy() override;

    // Rebuilds Products from the order list (a duplicated id is logged and skipped), then calls
    // the handler.
    void UpdateProducts(const std::function<void()>& handler);
    // Sorted by OrderIndex.
    std::vector<IAPProduct> GetProductList() const;
    void QueryResults(const std::function<void(const JRef<JArray>&)>& handler);
    // Grants every [item kind, amount] pair (unknown kinds are skipped), then saves when the
    // client is initialised. `restore` changes nothing.
    void UpdateResults(const JRef<JArray>& results, bool restore);

    std::map<std::int32_t, IAPProduct> Products;

private:
    void FetchAndGrant();
    void SendPrices();
    void OnPriceUpdate(const JRef<JObject>& prices);
    static void Grant(ItemTypeIAP kind, std::int32_t amount);

    std::vector<std::pair<std::string, NativeEventToken>> events;
    // The last array granted, kept so the same one handed to a second caller is not granted again.
    JRef<JArray> lastGranted;
};

}  // namespace GameClient
