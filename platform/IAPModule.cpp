/*
 * Moves paid results from the service into the player's game state and keeps the catalogue in
 * Products. Results are fetched on two triggers, Ready and the host's result event, and both run
 * FetchAndGrant, which leads through UpdateResults to Grant for each usable pair. The catalogue
 * follows a loop that ends by itself: the order list fills Products, SendPrices passes the store
 * ids to the host, and the host's price event updates the configuration and rebuilds Products
 * without asking again. Init registers the event handlers and Destroy removes them.
 */
#include "platform/IAPModule.h"

#include <algorithm>
#include <limits>
#include <set>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Log.h"
#include "net/resources/UResources.h"
#include "platform/NativeModule.h"
#include "platform/analytics/StatEvent.h"

namespace GameClient {
namespace {

constexpr const char* OFFLINE_LIST = "OfflineIAP";

// Purchases add up past any sensible purse; the purse stops at the largest number it holds.
int Added(int current, std::int64_t amount) {
    // Summed in 64 bits because the int sum could overflow before it is clamped. With 2147483600
    // held and 100 added, the result is 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(current) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void AddCoins(GameModule& game, std::int64_t amount) {
    game.SetPlayerGold(Added(game.PlayerGold(), amount));
}

// Pays the saved amount times the multiplier, then empties the bank; emptying it first would pay
// 0. With 200 saved, a multiplier of 3 adds 600 coins.
void BreakPiggyBank(GameModule& game, int times, const StatEvent& report) {
    AddCoins(game, static_cast<std::int64_t>(times) * game.AddBankMoneyNum());
    game.SetAddBankMoneyNum(0);
    report.Trigger({});
}

void BecomeVip(Client& client, const StatEvent& report) {
    client.Player->SetIsVip(true);
    client.Game->RemoveAds();
    report.Trigger({});
}

}  // namespace

void IAPModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) {
    NativeModule& native = *Client::Ins()->Native;
    // The token is stored with the event name because Destroy needs both to remove the handler,
    // which holds this.
    events.emplace_back("IAP.Update",
                        native.RegisterEvent("IAP.Update", [this](const JRef<JObject>& prices) {
                            OnPriceUpdate(prices);
                        }));
    events.emplace_back(
        "IAP.Result", native.RegisterEvent("IAP.Result", [this](const auto&) { FetchAndGrant(); }));
    cb();
}

void IAPModule::Ready() {
    FetchAndGrant();
    // Prices are requested from the handler, since Products is filled only when the order list has
    // arrived.
    UpdateProducts([this] { SendPrices(); });
}

void IAPModule::Destroy() {
    if (Client* client = Client::Ins(); client && client->Native) {
        for (const auto& [name, token] : events) client->Native->RemoveEvent(name, token);
    }
    events.clear();
    // Handlers passed to QueryResults hold this as well, so waiting ones must not run after the
    // module is gone.
    KPlugin::KGameCenter::KGamePayOrder::ForgetPayResultWaiters();
}

void IAPModule::FetchAndGrant() {
    QueryResults([this](const JRef<JArray>& results) {
        if (results) UpdateResults(results, false);
    });
}

void IAPModule::OnPriceUpdate(const JRef<JObject>& prices) {
    Client* client = Client::Ins();
    if (!client || !prices) return;
    // Starts from a copy of the current prices, so a partial update keeps the others: a at 1 and b
    // at 2, updated with b at 3, gives a at 1 and b at 3.
    JRef<JObject> merged =
        client->Config["IAPPrice"]->OptObject(JObject::New())->Copy()->AsObject();
    for (const std::string& storeId : prices->Keys())
        merged->Set(storeId, (*prices)[storeId]->Copy());
    JRef<JObject> layer = JObject::New();
    layer->Add("IAPPrice", merged);
    client->Config.UpdateNativeConfig(layer);
    // No handler is passed on purpose of the loop's end: calling SendPrices here would answer
    // every price event with a new price request.
    UpdateProducts({});
}

void IAPModule::UpdateProducts(const std::function<void()>& handler) {
    // A missing packaged list becomes an empty text, and the order request is still made.
    const std::string offline =
        KPlugin::Update::UResources::LoadText(OFFLINE_LIST).value_or(std::string());
    KPlugin::KGameCenter::KGamePayOrder::GetOrderList(
        [this, handler](std::vector<KPlugin::KGameCenter::KGamePayOrder> orders) {
            Client* client = Client::Ins();
            const std::string payType = client ? client->Config.TypeName : std::string("test");
            // Cleared only once the new list is there, so the old catalogue stays readable during
            // the request.
            Products.clear();
            for (const auto& order : orders) {
                if (!Products.try_emplace(order.ID, order, payType).second)
                    Engine::Log::Error("[IAPModule] product id " + std::to_string(order.ID) +
                                       " is listed twice; the first one is kept");
            }
            if (handler) handler();
        },
        offline);
}

std::vector<IAPProduct> IAPModule::GetProductList() const {
    std::vector<IAPProduct> list;
    for (const auto& [id, product] : Products) list.push_back(product);
    // The map yields products by ascending id, and the stable sort keeps that order among equal
    // OrderIndex values.
    std::stable_sort(list.begin(), list.end(), [](const IAPProduct& a, const IAPProduct& b) {
        return a.OrderIndex < b.OrderIndex;
    });
    return list;
}

void IAPModule::SendPrices() {
    Client* client = Client::Ins();
    if (!client) return;
    JRef<JObject> request = JObject::New();
    // Set keys the request by store id, so products sharing one store id make a single entry,
    // holding the type of the one with the highest product id.
    for (const auto& [id, product] : Products)
        request->Set(product.StoreID, static_cast<std::int32_t>(product.Type));
    client->Native->UpdatePrice(*request);
}

void IAPModule::QueryResults(const std::function<void(const JRef<JArray>&)>& handler) {
    KPlugin::KGameCenter::KGamePayOrder::GetPayResult(handler);
}

void IAPModule::UpdateResults(const JRef<JArray>& results, bool) {
    Client* client = Client::Ins();
    if (!results || !client) return;
    // Compares the array object, not its contents; two separate arrays with equal pairs are both
    // granted.
    if (results.get() == lastGranted.get()) {
        Engine::Log::Info("[IAPModule] these pay results were granted already");
        return;
    }
    // Recorded before the loop. Holding the reference also keeps the array alive, so a later array
    // cannot get the same address and be taken for this one.
    lastGranted = results;
    for (int i = 0; i < results->Count(); ++i) {
        const JRef<JArray> pair = (*results)[i]->GetArray();
        // An entry that is no array or is empty is passed over, and the rest are still granted. A
        // pair of 1001 and 500 adds 500 coins; a lone 3000 counts as amount 0, which is enough for
        // the VIP week.
        if (!pair || pair->Count() < 1) continue;
        Grant(static_cast<ItemTypeIAP>((*pair)[0]->OptInt(0)),
              pair->Count() > 1 ? (*pair)[1]->OptInt(0) : 0);
    }
    // One save after the loop covers the whole array.
    if (client->Inited) client->Save();
}

// Needs a live client, which UpdateResults has checked. The amount matters only for coins and the
// counted props; the VIP, piggy bank, advert removal and package kinds ignore it.
void IAPModule::Grant(ItemTypeIAP kind, std::int32_t amount) {
    Client& client = *Client::Ins();
    GameModule& game = *client.Game;
    switch (kind) {
        case ItemTypeIAP::Coin:
            AddCoins(game, amount);
            // Only an amount of exactly 1000 sends this report; the coins are added for other
            // amounts too.
            if (amount == 1000) StatEvent::Gold1000BuyFinish.Trigger({});
            break;
        case ItemTypeIAP::RevokeItem:
            game.SetPropRevokeNum(Added(game.PropRevokeNum(), amount));
            break;
        case ItemTypeIAP::MagicItem:
            game.SetPropMagicNum(Added(game.PropMagicNum(), amount));
            break;
        case ItemTypeIAP::ShufflingItem:
            game.SetPropTransNum(Added(game.PropTransNum(), amount));
            break;
        case ItemTypeIAP::VIP_Week:
            BecomeVip(client, StatEvent::VIPWeekBuyFinish);
            break;
        case ItemTypeIAP::VIP_Month:
            BecomeVip(client, StatEvent::VIPMonthBuyFinish);
            break;
        case ItemTypeIAP::Bank_GetCoin_1:
            BreakPiggyBank(game, 1, StatEvent::PiggyBank1BuyFinish);
            break;
        case ItemTypeIAP::Bank_GetCoin_3:
            BreakPiggyBank(game, 3, StatEvent::PiggyBank3BuyFinish);
            break;
        case ItemTypeIAP::Bank_GetCoin_5:
            BreakPiggyBank(game, 5, StatEvent::PiggyBank5BuyFinish);
            break;
        case ItemTypeIAP::RemoveADS:
            // The VIP kinds call RemoveAds as well but leave this flag alone, so it is set here
            // separately.
            game.IsNoADS = true;
            game.RemoveAds();
            StatEvent::RemoveAdBuyFinish.Trigger({});
            break;
        case ItemTypeIAP::FirstPackage:
            game.SetIsBuyNewPlayReward(true);
            StatEvent::GiftPackBuyFinish.Trigger({});
            break;
        case ItemTypeIAP::FirstLimitTimePackage:
            game.SetIsTimeLimitRewardShow(true);
            break;
        case ItemTypeIAP::Bottle:
            game.SetPropBottleNum(Added(game.PropBottleNum(), amount));
            break;
        default:
            // An unknown kind ends only this grant; the caller's loop goes on to the next pair.
            Engine::Log::Warning("[IAPModule] unknown item kind " +
                                 std::to_string(static_cast<int>(kind)) + " is not granted");
            break;
    }
}

}  // namespace GameClient
