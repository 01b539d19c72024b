#pragma once
// One cell of the prop and coin shop's list. The same cell shows, as the list scrolls, a product
// for money, the time-limited gift, the coin video or the restore button; every bind first hides
// everything the cell owns and undoes the gift's tint and timer, so no kind keeps the buttons or
// texts of the kind the cell showed before.
#include <any>
#include <optional>
#include <vector>

#include "client/modules/Listeners.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "platform/pay/IAPProduct.h"
#include "ui_framework/scroll/SimpleCellView.h"

namespace UI {

class ShopPropItem : public SimpleCellView {
public:
    static constexpr Engine::Color CELL_TINT{1, 0.98f, 0.93f, 1};
    static constexpr Engine::Color GIFT_TINT{0.96f, 0.78f, 0.72f, 1};
    static constexpr float GIFT_PROP_SCALE = 0.8f;
    // Coins for one watched video.
    static constexpr int VIDEO_COINS = 100;

    Engine::Ref<Engine::Text> txtPrice;
    Engine::Ref<Engine::UiImage> imgIcon;
    Engine::Ref<Engine::Node> Buy;
    Engine::Ref<Engine::Node> RestoreBtn;
    Engine::Ref<Engine::Button> BuyBtn;
    Engine::Ref<Engine::Button> AdsBtn;
    Engine::Ref<Engine::Node> GoGiftPackage;
    Engine::Ref<Engine::Text> ItemCountText;
    Engine::Ref<Engine::Text> GiftPackageItemRevokeText;
    Engine::Ref<Engine::Text> GiftPackageItemMagicText;
    Engine::Ref<Engine::Text> GiftPackageItemShufflingText;
    Engine::Ref<Engine::Text> GiftPackageBottleText;
    Engine::Ref<Engine::Text> TxLimitTime;
    Engine::Ref<Engine::Text> TxCoin;
    Engine::Ref<Engine::Node> GoIcon;
    Engine::Ref<Engine::Node> GoTimeLimit;
    std::vector<Engine::Ref<Engine::Node>> Props;

    // The product this cell sells; none for the video and restore cells, or a gift without its
    // pack.
    std::optional<GameClient::IAPProduct> data;

    void UpdateCell(SimpleViewHolder& holder, const std::any& item) override;
    void ClickAd();
    void BtnConsumable();
    void RefreshLimitGiftTime();

    static void Register();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Everything hidden, the gift timer stopped, the buy button usable again.
    void Reset();
    void ShowProduct(const GameClient::IAPProduct& product);
    void ShowRestore();
    void ShowAds();
    void ShowLimitGift();
    // A pack shows only the props it holds: a prop whose count stayed empty is hidden with its
    // picture (each count sits under its prop's node).
    void HideGiftItemsNotInThePack();
    std::vector<Engine::Ref<Engine::Text>> GiftCounts() const;
    void SetBackground(bool shown, Engine::Color tint = CELL_TINT);
    void SetBuyImage(const char* sprite);
    void StopGiftTimer();

    GameClient::ListenerId giftTimer = 0;
};

}  // namespace UI
