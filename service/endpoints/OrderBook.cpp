/*
 * Keeps the product list and carries each order from created through paid to consumed. Create adds
 * an order, MarkPaid moves it on when the store reports payment, and TakePaid hands it to the
 * matching account and closes it. Orders are loaded once and live in memory under the mutex, with
 * the whole file rewritten after a change. Products are looked up afresh each time, so a paid
 * order gets the payload listed when it is collected, not when it was created.
 */
#include "service/endpoints/OrderBook.h"

#include <system_error>

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "service/server/ServiceCall.h"

namespace Service {
namespace {

constexpr const char* PRODUCTS_FILE = "products.json";
constexpr const char* ORDERS_FILE = "orders.json";

// What the stand-in sells when its folder has no list of its own: one product of every kind the
// game grants. Names and descriptions are the game's text keys, pictures its sprites.
constexpr const char* DEFAULT_PRODUCTS = R"([
 {"id": 1, "name": "coins_1000", "googlePlayID": "ballsort.coins.1000", "usPrice": 0.99, "cnPrice": 6, "order": 1,
  "payload": [[1001, 1000]], "info": {"name": "IAP_Coins_1000", "desc": "IAP_Coins_1000_Desc", "img": "Icon_Coin_3", "type": 0, "ptype": 0}},
 {"id": 2, "name": "coins_6000", "googlePlayID": "ballsort.coins.6000", "usPrice": 4.99, "cnPrice": 30, "order": 2,
  "payload": [[1001, 6000]], "info": {"name": "IAP_Coins_6000", "desc": "IAP_Coins_6000_Desc", "img": "Icon_Coin_5", "type": 0, "ptype": 0}},
 {"id": 3, "name": "remove_ads", "googlePlayID": "ballsort.removeads", "usPrice": 2.99, "cnPrice": 18, "order": 3,
  "payload": [[5000, 1]], "info": {"name": "IAP_RemoveAds", "desc": "IAP_RemoveAds_Desc", "img": "Icon_RemoveAds", "type": 1, "ptype": 6}},
 {"id": 4, "name": "vip_week", "googlePlayID": "ballsort.vip.week", "usPrice": 1.99, "cnPrice": 12, "order": 4,
  "payload": [[3000, 1]], "info": {"name": "IAP_VipWeek", "desc": "IAP_Vip_Desc", "img": "Icon_Diamond", "type": 2, "ptype": 3}},
 {"id": 5, "name": "vip_month", "googlePlayID": "ballsort.vip.month", "usPrice": 4.99, "cnPrice": 30, "order": 5,
  "payload": [[3001, 1]], "info": {"name": "IAP_VipMonth", "desc": "IAP_Vip_Desc", "img": "Icon_Diamond", "type": 2, "ptype": 3}},
 {"id": 6, "name": "piggy_bank", "googlePlayID": "ballsort.piggybank", "usPrice": 1.99, "cnPrice": 12, "order": 6,
  "payload": [[4000, 0]], "info": {"name": "IAP_PiggyBank", "desc": "IAP_PiggyBank_Desc", "img": "Icon_Chest", "type": 0, "ptype": 7}},
 {"id": 7, "name": "new_player_pack", "googlePlayID": "ballsort.pack.first", "usPrice": 0.99, "cnPrice": 6, "order": 7,
  "payload": [[6000, 1], [1001, 500], [8000, 3]], "info": {"name": "IAP_FirstPack", "desc": "IAP_FirstPack_Desc", "img": "Icon_Chest", "type": 1, "ptype": 5}},
 {"id": 8, "name": "time_limit_pack", "googlePlayID": "ballsort.pack.limited", "usPrice": 1.99, "cnPrice": 12, "order": 8,
  "payload": [[7000, 1], [1001, 1000], [2000, 3]], "info": {"name": "IAP_TimePack", "desc": "IAP_TimePack_Desc", "img": "Icon_LimitGift", "type": 0, "ptype": 8}},
 {"id": 9, "name": "props_pack", "googlePlayID": "ballsort.pack.props", "usPrice": 0.99, "cnPrice": 6, "order": 9,
  "payload": [[2000, 5], [2001, 5], [2002, 5]], "info": {"name": "IAP_PropsPack", "desc": "IAP_PropsPack_Desc", "img": "Icon_Chest", "type": 0, "ptype": 4}},
 {"id": 10, "name": "bottles", "googlePlayID": "ballsort.bottles", "usPrice": 0.99, "cnPrice": 6, "order": 10,
  "payload": [[8000, 5]], "info": {"name": "IAP_Bottles", "desc": "IAP_Bottles_Desc", "img": "Icon_AddBottle", "type": 0, "ptype": 12}},
 {"id": 11, "name": "piggy_bank_3", "googlePlayID": "ballsort.piggybank.3", "usPrice": 4.99, "cnPrice": 30, "order": 11,
  "payload": [[4001, 0]], "info": {"name": "IAP_PiggyBank", "desc": "IAP_PiggyBank_Desc", "img": "Icon_Chest", "type": 0, "ptype": 7}},
 {"id": 12, "name": "piggy_bank_5", "googlePlayID": "ballsort.piggybank.5", "usPrice": 6.99, "cnPrice": 45, "order": 12,
  "payload": [[4002, 0]], "info": {"name": "IAP_PiggyBank", "desc": "IAP_PiggyBank_Desc", "img": "Icon_Chest", "type": 0, "ptype": 7}}
])";

// Create stored these three members through OptString, and both sides are read the same way here.
// "payType" is stored as well but plays no part in the match.
bool SameAccount(const JObject& order, const JObject& parameters) {
    return order["uid"]->OptString() == parameters["uid"]->OptString() &&
           order["udid"]->OptString() == parameters["udid"]->OptString() &&
           order["appId"]->OptString() == parameters["appId"]->OptString();
}

}  // namespace

OrderBook::OrderBook(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    orders_ =
        std::filesystem::exists(folder_ / ORDERS_FILE, error)
            ? JObject::OptParse(KPlugin::Files::ReadFileText(folder_ / ORDERS_FILE), JObject::New())
            : JObject::New();
    // With 3 stored orders the next is "order-4". This relies on orders never being removed:
    // consumed ones stay in the file, so the count keeps up with the highest number used. Code
    // that pruned old orders would have to find the next number another way.
    nextOrder_ = orders_->Count() + 1;
}

// Needs no lock, as it touches only folder_, which does not change after construction. That lets
// TakePaid reach it through FindProduct while holding mutex_. For a file that exists the fallback
// is an empty list, not the built-in catalogue.
JRef<JArray> OrderBook::Products() const {
    std::error_code error;
    if (std::filesystem::exists(folder_ / PRODUCTS_FILE, error))
        return JArray::OptParse(KPlugin::Files::ReadFileText(folder_ / PRODUCTS_FILE),
                                JArray::New());
    return JArray::Parse(DEFAULT_PRODUCTS);
}

JRef<JObject> OrderBook::FindProduct(int id) const {
    const JRef<JArray> products = Products();
    for (int i = 0; i < products->Count(); ++i) {
        // The first entry with the id wins if the list repeats one; with no match the caller gets
        // an empty reference and must test for it.
        if ((*products)[i]["id"]->OptInt(0) == id) return (*products)[i]->GetObject();
    }
    return {};
}

JRef<JObject> OrderBook::Create(const JObject& parameters) {
    // Both checks run before the lock and the counter, so a refused request uses up no order
    // number and writes nothing.
    const JRef<JObject> product = FindProduct(parameters["id"]->OptInt(0));
    if (!product) throw ServiceError("no such product");
    // A missing count falls back to 0 and is refused like any other count below 1.
    const int count = parameters["count"]->OptInt(0);
    if (count < 1) throw ServiceError("count must be positive");

    std::lock_guard lock(mutex_);
    const std::string orderId = "order-" + std::to_string(nextOrder_++);
    JRef<JObject> order = JObject::New();
    order->Add("id", (*product)["id"]->Copy());
    order->Add("count", count);
    for (const char* member : {"uid", "udid", "appId", "payType"})
        order->Add(member, parameters[member]->OptString());
    order->Add("state", "created");
    orders_->Set(orderId, order);
    WriteOrders();

    // The prices go into the answer only; the stored order keeps the product's id and no price.
    JRef<JObject> answer = JObject::New();
    answer->Add("orderId", orderId);
    answer->Add("usPrice", (*product)["usPrice"]->Copy());
    answer->Add("cnPrice", (*product)["cnPrice"]->Copy());
    JRef<JObject> ext = JObject::New();
    ext->Add("sandbox", true);
    answer->Add("ext", ext);
    return answer;
}

bool OrderBook::MarkPaid(const std::string& orderId) {
    std::lock_guard lock(mutex_);
    const JRef<JObject> order = (*orders_)[orderId]->GetObject();
    // Only a waiting order passes. A repeated notice for the same order returns false, and a
    // consumed order cannot return to paid and be granted again.
    if (!order || (*order)["state"]->OptString() != "created") return false;
    order->Set("state", "paid");
    WriteOrders();
    return true;
}

// Collects this account's paid orders and marks each consumed under the same lock, so two polls at
// once cannot both receive one. If orders 1 and 3 are paid and 2 is only created, the answer holds
// 1 and 3, and the next call gives an empty list until 2 is paid.
JRef<JArray> OrderBook::TakePaid(const JObject& parameters) {
    std::lock_guard lock(mutex_);
    JRef<JArray> paid = JArray::New();
    for (const std::string& orderId : orders_->Keys()) {
        const JRef<JObject> order = (*orders_)[orderId]->GetObject();
        if (!order || (*order)["state"]->OptString() != "paid" || !SameAccount(*order, parameters))
            continue;
        const JRef<JObject> product = FindProduct((*order)["id"]->OptInt(0));
        JRef<JObject> result = JObject::New();
        // The answer is turned into text after the lock is released, so it takes copies instead of
        // sharing values with the stored order.
        result->Add("id", (*order)["id"]->Copy());
        result->Add("orderId", orderId);
        // If the product has left the list, the order is still reported and consumed, with an
        // empty payload.
        result->Add("payload", product ? (*product)["payload"]->Copy() : JArray::New());
        result->Add("count", (*order)["count"]->Copy());
        paid->Add(result);
        order->Set("state", "consumed");
    }
    // One write covers the whole batch, and a poll that finds nothing leaves the file alone.
    if (paid->Count() > 0) WriteOrders();
    return paid;
}

// Reads orders_ without locking, so the caller must hold mutex_, as Create, MarkPaid and TakePaid
// do.
void OrderBook::WriteOrders() const {
    KPlugin::Files::WriteFileAtomically(folder_ / ORDERS_FILE, orders_->ToFormatString());
}

}  // namespace Service
