#pragma once
// The shop of paid products and props: a recycled list of the products for money (with the
// time-limited gift, the coin video and the restore button among them) on the shop page, and the
// four props for coins on the coin page. The level clock stands still while it is open.
#include <optional>
#include <vector>

#include "client/modules/ItemTypes.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/pay/IAPProduct.h"
#include "screens/common/GameHold.h"
#include "ui_framework/scroll/SimpleScroller.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class ShopPropDialog final : public KUI::SingleUiBehaviour<ShopPropDialog>,
                             public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/ShopPropDialog";

    Engine::Ref<Engine::Button> ShopBtn;
    Engine::Ref<Engine::Button> CoinBtn;
    Engine::Ref<Engine::Node> ShopPanel;
    Engine::Ref<Engine::Node> CoinPanel;
    Engine::Ref<Engine::Text> revokeItemNum;
    Engine::Ref<Engine::Text> magicItmeNum;
    Engine::Ref<Engine::Text> shuffingItemNum;
    Engine::Ref<Engine::Text> bottleItemNum;
    Engine::Ref<Engine::Text> revokeItemCost;
    Engine::Ref<Engine::Text> magicItmeCost;
    Engine::Ref<Engine::Text> shuffingItemCost;
    Engine::Ref<Engine::Text> bottleItemCost;
    Engine::Ref<Engine::Button> RevokeItemBuyBtn;
    Engine::Ref<Engine::Button> MagicItemBuyBtn;
    Engine::Ref<Engine::Button> ShuffingItemBuyBtn;
    Engine::Ref<Engine::Button> BottleBuyBtn;
    Engine::Ref<Engine::Button> CloseBtn;
    Engine::Ref<SimpleScroller> scroller;

    // The products of the last product refresh; none before the first one arrives.
    std::optional<std::vector<GameClient::IAPProduct>> showProducts;

    // Overlays the dimmer and the shop on the launcher's stack.
    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIClose() override;
    bool OnBackKey() override;

    // Asks for the product list again and shows it.
    void SetDatas();
    // After a purchase: the list again from the products already known.
    void Refresh();

    void OnBtnCloseClick();
    void OnShoporCoinBtnClick();
    void OnRevokeItemBuyBtnClick();
    void OnMagicItemBuyBtnClick();
    void OnShuffingItemBuyBtnClick();
    void OnBottleBuyBtnClick();
    void OnReStoreBtnClick();

    static void Register();

protected:
    void OnCreated() override;

private:
    void BuyProp(GameClient::PropItemType type);
    // The products of the shop page from the purchase module's current list.
    static std::vector<GameClient::IAPProduct> CurrentProducts();
    void ShowItems(const std::vector<GameClient::IAPProduct>& shown, bool withGift);

    GameHold frozen{GameHold::Stops::LevelClock};
};

}  // namespace UI
