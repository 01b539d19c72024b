/*
 * Fills three skin lists, sells skins for coins and pays coins for a watched video. While enabled,
 * the shop listens to six GameModule events: three carry a confirmed purchase past a tab check
 * into Buy, and three refill a list after a skin was tapped. The lists carry catalogue positions,
 * not skins, and each cell looks up its own entry. Coins live in the client's Game module, so
 * ShowGold has to follow each change made here.
 */
#include "screens/skins/ShopDialog.h"

#include <any>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/Tips.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/ShopModule.h"
#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "screens/common/RewardedVideo.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/MainBoard.h"
#include "screens/home/ModMenu.h"
#include "screens/level/dialogs/GameRewardDialog.h"
#include "screens/skins/SkinStyleItem.h"
#include "screens/skins/WallPaperStyleItem.h"
#include "ui_framework/scroll/ScrollTypes.h"

namespace UI {

namespace {

using GameClient::Client;
using GameClient::GameModule;

// The unlock confirmation's arguments are read by their text form, as whole numbers.
std::optional<int> WholeNumberOf(const std::any& value) {
    // An int is taken as it is, and text must be a number from end to end: "200" gives 200, while
    // "", "12.5" and "200 " give nothing. A number too large for int, or a value of another type,
    // gives nothing as well.
    if (const int* number = std::any_cast<int>(&value)) return *number;
    std::string text;
    if (const auto* s = std::any_cast<std::string>(&value))
        text = *s;
    else if (const auto* c = std::any_cast<const char*>(&value))
        text = *c;
    else
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops quietly at the first character it cannot use, so the end position has to be
    // compared too, or "12abc" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Positions 0 .. count - 1 of a catalogue list.
template <typename Info>
ScrollerData PositionsOf(const std::vector<Info>& catalogue) {
    // The positions are boxed as int because StyleItem::UpdateCell casts to exactly that type; a
    // std::size_t here would be refused by the cells.
    auto positions = std::make_shared<std::vector<std::any>>();
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i) positions->emplace_back(i);
    return positions;
}

// Hands `data` to `list`. A list refreshed in place stays where the player had scrolled it, so
// choosing a skin at the bottom does not throw the list back to its top.
void Fill(SimpleScroller* list, ScrollerData data, bool keepPlace) {
    if (!list) return;
    // The offset is read before the new data goes in and put back afterwards, as the data must be
    // there for the place to mean anything.
    const float place = list->ScrollOffset();
    list->SetDatas(std::move(data));
    if (keepPlace) list->SetScrollOffset(place);
}

void ShowList(SimpleScroller* list) {
    if (list && !list->GetNode()->ActiveSelf()) list->GetNode()->SetActive(true);
}

// A tab that was not assigned counts as off, so its purchases are ignored.
bool IsOn(const Engine::Ref<Engine::Toggle>& tab) { return tab && tab->IsOn(); }

}  // namespace

void ShopDialog::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        Engine::Log::Error("[ShopDialog] there is no screen stack to open the skin shop on");
        return;
    }
    menu->Cover({PrefabName});
}

void ShopDialog::OnCreated() {
    ScreenWidgets::Bind(btnBack, this, &ShopDialog::OnBackClick);
    ScreenWidgets::Bind(btnGetGold, this, &ShopDialog::OnGetGoldClick);
    for (SimpleScroller* list : {scrollerBALL.Get(), scrollerBURET.Get(), scrollerWALLPAPER.Get()})
        ShowList(list);
}

// Subscribes while the shop is enabled, and OnDisabled undoes it. The two adapters, `withArgs` and
// `plain`, turn member functions with and without arguments into listeners, and both do nothing
// once the shop is gone.
void ShopDialog::OnEnabled() {
    Engine::Ref<ShopDialog> self(this);
    const auto withArgs = [self](void (ShopDialog::*handler)(const GameClient::EventArgs&)) {
        return [self, handler](const GameClient::ClientEvent&, const GameClient::EventArgs& args) {
            if (ShopDialog* shop = self.Get()) (shop->*handler)(args);
        };
    };
    const auto plain = [self](void (ShopDialog::*handler)()) {
        return [self, handler](const GameClient::ClientEvent&, const GameClient::EventArgs&) {
            if (ShopDialog* shop = self.Get()) (shop->*handler)();
        };
    };
    // Keeps the event's address beside its token, since OnDisabled needs both to remove the
    // listener. The events must therefore outlive the subscription.
    const auto listen = [](const GameClient::ClientEvent& event, auto listener) {
        return Subscription{&event, event.Register(std::move(listener))};
    };
    // The list has to match the array's size of six. Entries must be removed before this runs
    // again: a purchase listener registered twice would charge one confirmation twice.
    subscriptions_ = {
        listen(GameModule::EventOnRefreshShopWallpaperItem,
               withArgs(&ShopDialog::OnUnlockWallpaperClickRefresh)),
        listen(GameModule::EventRefreshShopBallItem,
               withArgs(&ShopDialog::OnUnlockBallClickRefresh)),
        listen(GameModule::EventRefreshShopBuretItem,
               withArgs(&ShopDialog::OnUnlockBuretClickRefresh)),
        listen(GameModule::EventRefreshBallItem, plain(&ShopDialog::OnRefreshBallItem)),
        listen(GameModule::EventRefreshBuretItem, plain(&ShopDialog::OnRefreshBuretItem)),
        listen(GameModule::EventRefreshWallpaperItem, plain(&ShopDialog::OnRefreshWallpaperItem)),
    };
}

void ShopDialog::OnDisabled() {
    for (Subscription& subscription : subscriptions_) {
        if (subscription.event) subscription.event->Remove(subscription.token);
        // Clearing the entry makes a second OnDisabled harmless, as an entry without an event is
        // passed over.
        subscription = {};
    }
}

// Each showing starts the lists without keeping their place. ShowGold copes without a client, but
// the three list fills need one running.
void ShopDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    GameClient::Utility::Ads_ShowBanner();
    ShowGold();
    InitBallStyleItem();
    InitBuretStyleItem();
    InitWallPaperStyleItem();
}

void ShopDialog::ShowGold() {
    if (goldNumText && Client::Ins())
        goldNumText->SetText(std::to_string(Client::Ins()->Game->PlayerGold()));
}

void ShopDialog::InitBallStyleItem(bool keepPlace) {
    Fill(scrollerBALL.Get(), PositionsOf(Client::Ins()->Shop->listBallStyleInfos), keepPlace);
}

void ShopDialog::InitBuretStyleItem(bool keepPlace) {
    Fill(scrollerBURET.Get(), PositionsOf(Client::Ins()->Shop->listBuretStyleInfos), keepPlace);
}

void ShopDialog::InitWallPaperStyleItem(bool keepPlace) {
    const Client& client = *Client::Ins();
    const auto& catalogue = client.Shop->listWallPaperStyleInfos;
    // VIP wallpapers are offered only where VIP can be bought.
    auto positions = std::make_shared<std::vector<std::any>>();
    // Skipped wallpapers leave gaps and the rest keep their catalogue positions: with four
    // entries, the second of them VIP and no purchases supported, the list holds 0, 2 and 3.
    // Renumbering them would make cells show the wrong entries.
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
        if (client.Config.SupportIAP || !catalogue[static_cast<std::size_t>(i)].IsVip)
            positions->emplace_back(i);
    Fill(scrollerWALLPAPER.Get(), std::move(positions), keepPlace);
}

// Refills in place, because choosing a skin changes the marks of two cells: the one now in use and
// the one used before.
void ShopDialog::OnRefreshBallItem() {
    InitBallStyleItem(true);
    ShowList(scrollerBALL.Get());
}

void ShopDialog::OnRefreshBuretItem() {
    InitBuretStyleItem(true);
    ShowList(scrollerBURET.Get());
}

void ShopDialog::OnRefreshWallpaperItem() {
    InitWallPaperStyleItem(true);
    ShowList(scrollerWALLPAPER.Get());
}

void ShopDialog::OnUnlockBallClickRefresh(const GameClient::EventArgs& args) {
    // The tab check comes first, so a confirmation for a kind whose page is not on screen buys
    // nothing.
    if (!IsOn(togBALL)) return;
    Buy(args, static_cast<int>(Client::Ins()->Shop->listBallStyleInfos.size()),
        &MainBoard::UnLockBallStyle, scrollerBALL.Get());
}

void ShopDialog::OnUnlockBuretClickRefresh(const GameClient::EventArgs& args) {
    if (!IsOn(togBURET)) return;
    Buy(args, static_cast<int>(Client::Ins()->Shop->listBuretStyleInfos.size()),
        &MainBoard::UnLockBurstStyle, scrollerBURET.Get());
}

void ShopDialog::OnUnlockWallpaperClickRefresh(const GameClient::EventArgs& args) {
    if (!IsOn(togWALLPAPER)) return;
    // The size passed is that of the whole catalogue, VIP entries included, because the ID is
    // checked against the catalogue and not against the filtered list.
    Buy(args, static_cast<int>(Client::Ins()->Shop->listWallPaperStyleInfos.size()),
        &MainBoard::UnLockWallPaperStyle, scrollerWALLPAPER.Get());
}

void ShopDialog::Buy(const GameClient::EventArgs& args, int catalogueSize, Unlock unlock,
                     SimpleScroller* list) {
    // Checks everything before it changes anything: the arguments, the home screen, then the
    // coins. Each early return leaves gold and locks untouched.
    if (args.size() < 2) return;
    const std::optional<int> price = WholeNumberOf(args[0]);
    // IDs count from 1, unlike list positions: in a catalogue of 30, IDs 1 to 30 pass and 0 and 31
    // are refused.
    const std::optional<int> id = WholeNumberOf(args[1]);
    // A price below 0 would pay the player for taking a skin.
    if (!price || !id || *price < 0 || *id < 1 || *id > catalogueSize) {
        Engine::Log::Error("[ShopDialog] refused a purchase that names no skin of the catalogue");
        return;
    }
    Client& client = *Client::Ins();
    MainBoard* home = MainBoard::Ins();
    if (!home) {
        Engine::Log::Error("[ShopDialog] no home screen to unlock skin " + std::to_string(*id));
        return;
    }
    const int gold = client.Game->PlayerGold();
    // Exactly enough is enough: 200 coins buy a skin priced 200 and leave 0. A price of 0 passes
    // even with no coins.
    if (gold < *price) {
        GameClient::ShowTip(KPlugin::Localization::LocalizedUtil::T("ShopDiaLog_Tips"));
        return;
    }
    // `unlock` is the MainBoard method for the kind being bought, and what it returns goes
    // straight to the reward dialog.
    GameRewardDialog::Show((home->*unlock)(list, true, *id));
    client.Game->RefreshPaperlockList();
    // The new balance comes from the gold read above, so 500 coins and a price of 300 leave 200.
    // Saving comes last so that it takes in both the unlock and the payment.
    client.Game->SetPlayerGold(gold - *price);
    ShowGold();
    client.Save();
}

void ShopDialog::OnGetGoldClick() {
    Engine::Ref<ShopDialog> self(this);
    // The shop may be closed before the video ends, so the client is looked up afresh and the
    // coins are paid without the shop. Only the shop's own text and `time` depend on `self`.
    RewardedVideo::Play("shop", [self](bool watched) {
        Client* current = Client::Ins();
        if (!current) return;
        if (watched) {
            current->Game->SetPlayerGold(current->Game->PlayerGold() + VIDEO_COINS);
            if (self) self->ShowGold();
        }
        // Watched or not, the next coin video waits.
        current->Game->SetSecond(VIDEO_COOL_DOWN);
        if (self) self->time = VIDEO_COOL_DOWN;
    });
}

// Saves before leaving, and does so even when no stack is found among the parents to step back on.
void ShopDialog::OnBackClick() {
    if (Client* client = Client::Ins()) client->Save();
    if (auto* stack = GetNode()->GetComponentInParent<KUI::UIMod>(true)) stack->Back(false);
}

// Reports the key as handled in every case.
bool ShopDialog::OnBackKey() {
    OnBackClick();
    return true;
}

void ShopDialog::Register() {
    static const bool registered = [] {
        // The list types and StyleItem are registered before the cell kinds, which name StyleItem
        // as their base. StyleItem and the ball and bottle kinds have no guard against repeats of
        // their own, so they rely on running inside this one.
        RegisterScrollTypes();
        StyleItem::Register();
        BallStyleItem::Register();
        BuretStyleItem::Register();
        WallPaperStyleItem::Register();
        Engine::TypeRegistry::Register<ShopDialog>("ShopDialog")
            .Field("btnBack", &ShopDialog::btnBack)
            .Field("btnGetGold", &ShopDialog::btnGetGold)
            .Field("togBALL", &ShopDialog::togBALL)
            .Field("togBURET", &ShopDialog::togBURET)
            .Field("togWALLPAPER", &ShopDialog::togWALLPAPER)
            .Field("scrollerBALL", &ShopDialog::scrollerBALL)
            .Field("scrollerBURET", &ShopDialog::scrollerBURET)
            .Field("scrollerWALLPAPER", &ShopDialog::scrollerWALLPAPER)
            .Field("goldNumText", &ShopDialog::goldNumText);
        return true;
    }();
    (void)registered;
}

}  // namespace UI
