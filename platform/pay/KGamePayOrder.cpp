/*
 * Reads pay orders from the service or from packaged text, starts their payment and collects what
 * was paid. An online payment runs in two steps: the service creates the order, then its answer is
 * merged into the object given to the host. GetPayResult is a separate call that turns paid orders
 * into amounts to grant. The only state shared between calls is the list of waiting pay-result
 * handlers, and whether that list is empty decides if a new request goes out.
 */
#include "platform/pay/KGamePayOrder.h"

#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "platform/gamecenter/KGameCenter.h"

namespace KPlugin::KGameCenter {
namespace {

using Orders = std::vector<KGamePayOrder>;

// The callers waiting for the pay-result request that is out; empty when none is.
std::vector<PayResultHandler>& PayResultWaiters() {
    static std::vector<PayResultHandler> waiters;
    return waiters;
}

// A null or non-array list gives no orders, and an element that is not an object is skipped, so
// the result may be shorter than the array.
Orders OrdersOf(const JRef<JToken>& list, bool offline) {
    Orders orders;
    const JRef<JArray> array = list ? list->GetArray() : JRef<JArray>();
    if (!array) return orders;
    for (int i = 0; i < array->Count(); ++i) {
        if (const JRef<JObject> order = (*array)[i]->GetObject())
            orders.emplace_back(*order, offline);
    }
    return orders;
}

}  // namespace

KGamePayOrder::KGamePayOrder(const JObject& order, bool offline)
    : ID(order["id"]->OptInt(0)),
      Name(order["name"]->OptString()),
      Payload(order["payload"]->OptArray(JArray::New())),
      Info(order["info"]->OptObject(JObject::New())),
      UsPrice(order["usPrice"]->OptFloat(0)),
      CnPrice(order["cnPrice"]->OptFloat(0)),
      StoreID(order["googlePlayID"]->OptString()),
      OrderIndex(order["order"]->OptInt(0)),
      isOffine(offline) {}

JRef<JObject> KGamePayOrder::AccountParameters() {
    // Without a configuration the call still goes out, with "appId", "pkgType" and "udid" as empty
    // strings. Everything is read at the time of the call, so a changed account shows up in the
    // next request.
    const KGameConfig* config = KGameCenter::AppConfig();
    JRef<JObject> parameters = JObject::New();
    parameters->Add("appId", config ? config->AppID() : std::string());
    parameters->Add("pkgType", config ? config->PkgType() : std::string());
    parameters->Add("udid", config ? config->UDID() : std::string());
    parameters->Add("uid", KGameCenter::CurUid());
    return parameters;
}

void KGamePayOrder::GetOrderList(std::function<void(Orders)> handler,
                                 const std::string& offlineText) {
    if (!offlineText.empty()) {
        // The handler runs before this function returns, unlike the service path, where it runs
        // when the answer comes.
        handler(OrdersOf(JToken::OptParse(offlineText, {}), true));
        return;
    }
    KGameCenter::RequestAPI(
        "Order.GetList", AccountParameters(),
        [handler = std::move(handler)](const std::optional<std::string>& networkError,
                                       const std::optional<std::string>& serviceError,
                                       const JRef<JToken>& payload) {
            if (networkError || serviceError)
                Engine::Log::Error("[KGamePayOrder] GetOrderList failed: " +
                                   networkError.value_or(serviceError.value_or("")));
            // A failure is handed on as an empty list, so the caller can't tell it from a service
            // that has no products; only the log shows the difference.
            handler(OrdersOf(networkError || serviceError ? JRef<JToken>() : payload, false));
        });
}

JRef<JObject> KGamePayOrder::ToJson() const {
    JRef<JObject> json = JObject::New();
    json->Add("id", ID);
    json->Add("name", Name);
    json->Add("storeID", StoreID);
    json->Add("uid", KGameCenter::CurUid());
    json->Add("usPrice", UsPrice);
    json->Add("cnPrice", CnPrice);
    return json;
}

// Builds what the host is given. `created` is the service's answer for an online order and null
// for an offline one, which therefore has no "orderId" or "ext" and keeps the product's own
// prices.
JRef<JObject> KGamePayOrder::PayObject(int count, const JObject& otherInfo,
                                       const JObject* created) const {
    JRef<JObject> order = ToJson();
    if (created) {
        // The service's prices replace the listed ones that ToJson has already put in, hence Set
        // here and Add for the new member.
        order->Set("usPrice", (*created)["usPrice"]->Copy());
        order->Set("cnPrice", (*created)["cnPrice"]->Copy());
        order->Add("orderId", (*created)["orderId"]->Copy());
    }
    order->Add("count", count);
    order->Add("desc", otherInfo["desc"]->OptString());
    order->Add("type", otherInfo["productType"]->OptInt(0));
    if (created) order->Add("ext", (*created)["ext"]->OptObject(JObject::New()));
    return order;
}

void KGamePayOrder::StartPay(int count, const JObject& otherInfo, const NativePayFunc& pay,
                             NativeHandler handler) const {
    // No order is created at the service, so there is nothing to look up there later; the host's
    // answer alone settles the purchase.
    if (isOffine) {
        pay(*PayObject(count, otherInfo, nullptr), std::move(handler));
        return;
    }
    JRef<JObject> parameters = AccountParameters();
    parameters->Add("id", ID);
    parameters->Add("count", count);
    parameters->Add("payType", otherInfo["payType"]->OptString());
    // The callback outlives this call, so it owns copies of the order, the other info and the pay
    // function; `this` and `otherInfo` may be gone by then.
    KGameCenter::RequestAPI(
        "Order.CreateOrder", parameters,
        [self = *this, count, info = otherInfo.Copy()->AsObject(), pay,
         handler = std::move(handler)](const std::optional<std::string>& networkError,
                                       const std::optional<std::string>& serviceError,
                                       const JRef<JToken>& payload) {
            const JRef<JObject> created =
                networkError || serviceError || !payload ? JRef<JObject>() : payload->GetObject();
            // An answer without a payload, or with one that is not an object, counts as a failure
            // too. The host is then not asked, so no payment starts without a created order.
            if (!created) {
                Engine::Log::Error("[KGamePayOrder] CreateOrder failed: " +
                                   networkError.value_or(serviceError.value_or("no order")));
                if (handler) handler({});
                return;
            }
            pay(*self.PayObject(count, *info, created.get()), handler);
        });
}

// Flattens the orders into one list of pairs. An order with count 2 and payload [[3,50],[4,1]]
// gives [3,100] and [4,2]. Pairs of the same kind are not added together, so a kind may appear
// more than once.
JRef<JArray> KGamePayOrder::PayResults(const JArray& paidOrders) {
    JRef<JArray> results = JArray::New();
    for (int i = 0; i < paidOrders.Count(); ++i) {
        const JRef<JObject> order = paidOrders[i]->GetObject();
        if (!order) continue;
        const std::int64_t count = (*order)["count"]->OptLong(0);
        const JRef<JArray> payload = (*order)["payload"]->OptArray(JArray::New());
        // A missing "count" reads as 0 and ends up here as well.
        if (count < 1) {
            Engine::Log::Warning("[KGamePayOrder] a paid order with count " +
                                 std::to_string(count) + " grants nothing: " + order->ToString());
            continue;
        }
        for (int p = 0; p < payload->Count(); ++p) {
            const JRef<JArray> pair = (*payload)[p]->GetArray();
            if (!pair || pair->Count() < 1) continue;
            // A pair without a second element, such as [3], has amount 0 and is still listed as
            // [3,0].
            const std::int64_t amount = (pair->Count() > 1 ? (*pair)[1]->OptLong(0) : 0) * count;
            // The product is worked out in 64 bits so that it can be checked before it is
            // narrowed: 2000000000 times 2 is 4000000000, above the limit of 2147483647. Only this
            // pair is left out; the order's other pairs still count.
            if (amount > std::numeric_limits<std::int32_t>::max() ||
                amount < std::numeric_limits<std::int32_t>::min()) {
                Engine::Log::Error("[KGamePayOrder] a paid order's amount is out of range: " +
                                   order->ToString());
                continue;
            }
            JRef<JArray> granted = JArray::New();
            granted->Add((*pair)[0]->Copy());
            granted->Add(static_cast<std::int32_t>(amount));
            results->Add(granted);
        }
    }
    return results;
}

// A list left filled would make each later GetPayResult call join a request that never ends, and
// none would be sent again.
void KGamePayOrder::ForgetPayResultWaiters() { PayResultWaiters().clear(); }

void KGamePayOrder::GetPayResult(PayResultHandler handler) {
    std::vector<PayResultHandler>& waiters = PayResultWaiters();
    waiters.push_back(std::move(handler));
    // A second entry means a request is already out, and its answer will serve this handler too.
    if (waiters.size() > 1) return;
    KGameCenter::RequestAPI(
        "Order.GetPayResult", AccountParameters(),
        [](const std::optional<std::string>& networkError,
           const std::optional<std::string>& serviceError, const JRef<JToken>& payload) {
            // Stays null when the request fails, which handlers can tell from an empty array:
            // answered, but nothing to grant.
            JRef<JArray> results;
            const JRef<JArray> paid =
                networkError || serviceError || !payload ? JRef<JArray>() : payload->GetArray();
            if (paid) {
                results = PayResults(*paid);
            } else {
                Engine::Log::Error("[KGamePayOrder] GetPayResult failed: " +
                                   networkError.value_or(serviceError.value_or("not an array")));
            }
            // Taken out first: a waiter that asks again starts the next request.
            std::vector<PayResultHandler> answered = std::exchange(PayResultWaiters(), {});
            // Each waiter is guarded on its own, so one that throws does not keep the results from
            // those after it.
            for (const PayResultHandler& waiter : answered) {
                try {
                    if (waiter) waiter(results);
                } catch (const std::exception& failure) {
                    Engine::Log::Error(
                        std::string("[KGamePayOrder] a pay-result handler failed: ") +
                        failure.what());
                }
            }
        });
}

}  // namespace KPlugin::KGameCenter
