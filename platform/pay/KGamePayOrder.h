#pragma once
// One product of the game-centre service as a pay order, and the service's order calls. An
// online purchase creates an order at the service, lets the host take the payment, then asks
// which orders are paid; an offline product (from a packaged list) goes straight to the host.
//
// Pay results are asked for one request at a time: a caller that asks while a request is out
// waits for it and gets the same answer, so the results the service hands out once reach every
// caller, and the purchase module grants them once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/PlatformLink.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace KPlugin::KGameCenter {

using GameClient::NativeHandler;
using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

// Hands the host the order object and the handler of its answer (the bridge's "order").
using NativePayFunc = std::function<void(const JObject& order, NativeHandler handler)>;
using PayResultHandler = std::function<void(const JRef<JArray>& results)>;

class KGamePayOrder {
public:
    KGamePayOrder() = default;
    // Missing members read as 0 or empty; a "payload" or "info" of the wrong kind as empty.
    KGamePayOrder(const JObject& order, bool offline);

    // Without offline text: "Order.GetList" at the service, one order per element of the answer
    // (none when it fails or is not an array). With it: the text as a JSON array of orders, each
    // marked offline, handed on at once (none when it is not an array).
    static void GetOrderList(std::function<void(std::vector<KGamePayOrder>)> handler,
                             const std::string& offlineText);
    // An offline order goes to `pay` at once; an online one is created at the service first
    // ("Order.CreateOrder"), and when that fails the handler gets no answer object.
    void StartPay(int count, const JObject& otherInfo, const NativePayFunc& pay,
                  NativeHandler handler) const;
    // "Order.GetPayResult": the [item kind, amount] pairs of every paid order, each amount times
    // the order's count; none when the answer is not an array.
    static void GetPayResult(PayResultHandler handler);
    // The pairs of one pay-result answer. An order whose count is not positive, or whose
    // amount times count leaves the 32-bit range, grants nothing and is logged.
    static JRef<JArray> PayResults(const JArray& paidOrders);
    // Forgets the callers of a request whose answer can no longer come (the run ended).
    static void ForgetPayResultWaiters();

    // {"id", "name", "storeID", "uid", "usPrice", "cnPrice"}
    JRef<JObject> ToJson() const;
    // {"appId", "pkgType", "udid", "uid"}: who asks, for every order call.
    static JRef<JObject> AccountParameters();

    std::int32_t ID = 0;
    std::string Name;
    JRef<JArray> Payload = JArray::New();
    JRef<JObject> Info = JObject::New();
    float UsPrice = 0;
    float CnPrice = 0;
    std::string StoreID;
    std::int32_t OrderIndex = 0;
    bool isOffine = false;

private:
    // ToJson with "count", "desc" and "type" from the other info, in this order.
    JRef<JObject> PayObject(int count, const JObject& otherInfo, const JObject* created) const;
};

}  // namespace KPlugin::KGameCenter
