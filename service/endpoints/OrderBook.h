#pragma once
// The service's products and pay orders, kept in its data folder:
//   "products.json"  the product list "Order.GetList" answers (edited by hand; when missing, the
//                    stand-in's own catalogue below);
//   "orders.json"    {order id: {"id", "count", "uid", "udid", "appId", "payType", "state"}},
//                    state "created", then "paid" when the store says so, then "consumed" once
//                    the game was told.
// Handler threads share it; every change is written before the answer goes out.
#include <filesystem>
#include <mutex>
#include <string>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace Service {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

class OrderBook {
public:
    explicit OrderBook(std::filesystem::path folder);

    JRef<JArray> Products() const;
    // {"orderId", "usPrice", "cnPrice", "ext"}; throws ServiceError for an unknown product or a
    // count that is not positive.
    JRef<JObject> Create(const JObject& parameters);
    // The store's notice that an order was paid; false for an order that is not waiting.
    bool MarkPaid(const std::string& orderId);
    // The paid orders of this account ({"id", "orderId", "payload", "count"}), now consumed: each
    // is reported once.
    JRef<JArray> TakePaid(const JObject& parameters);

private:
    JRef<JObject> FindProduct(int id) const;
    void WriteOrders() const;

    mutable std::mutex mutex_;
    std::filesystem::path folder_;
    JRef<JObject> orders_;
    int nextOrder_ = 1;
};

}  // namespace Service
