#pragma once
// The piggy bank over the level screen: the coins saved while completing bottles, on a slider,
// paid out once the bank holds CoinCountLimit coins, for fifteen rewarded videos or bought at one,
// three or five times its content. A daily limit of pay-outs comes from the configuration. Game
// time stands still while the dialog is up.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "platform/analytics/StatEvent.h"
#include "platform/pay/IAPProduct.h"
#include "screens/common/GameHold.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class PiggyBankDialog final : public KUI::SingleUiBehaviour<PiggyBankDialog>,
                              public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/PiggyBankDialog";
    // The bank pays out from this many coins on.
    static constexpr int COIN_COUNT_LIMIT = 1000;

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> CoinCountText;
    Engine::Ref<Engine::Text> Coin_3;
    Engine::Ref<Engine::Text> Coin_5;
    Engine::Ref<Engine::Text> Coin_1_Price;
    Engine::Ref<Engine::Text> Coin_3_Price;
    Engine::Ref<Engine::Text> Coin_5_Price;
    Engine::Ref<Engine::Text> WatchAdsTimesText;
    Engine::Ref<Engine::Text> playerCoinCount;
    Engine::Ref<Engine::Text> dailyTimesText;
    Engine::Ref<Engine::Button> BuyBtn_Ads;
    Engine::Ref<Engine::Button> BuyBtn_1;
    Engine::Ref<Engine::Button> BuyBtn_3;
    Engine::Ref<Engine::Button> BuyBtn_5;
    Engine::Ref<Engine::Button> AddCoinBtn;
    Engine::Ref<Engine::Button> btnClose;
    // The faces of the pay-out buttons, grey once today's pay-outs are used up.
    std::vector<Engine::Ref<Engine::UiImage>> buttonImage;
    Engine::Ref<Engine::Node> GoOk;
    Engine::Ref<Engine::Node> Go3;
    Engine::Ref<Engine::Node> Go5;

    // The bank's content, read once per showing.
    int CoinCount = 0;
    int CoinCountLimit = COIN_COUNT_LIMIT;
    std::optional<GameClient::IAPProduct> coin1Product;
    std::optional<GameClient::IAPProduct> coin3Product;
    std::optional<GameClient::IAPProduct> coin5Product;

    // Overlays the dimmer and the dialog on the launcher's stack.
    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIClose() override;
    // The back key closes the dialog as its close button does.
    bool OnBackKey() override;

    void OnBuyBtnClick();
    void OnBuyBtn_3_Click();
    void OnBuyBtn_5_Click();
    void OnBuyAdsBtnClick();
    void OnAddCoinBtnClick();
    void RefreshSliderValue();

    static void Register();

protected:
    void OnCreated() override;

private:
    // The check every pay-out button makes first; false after telling the player why not.
    bool MayPayOut() const;
    void Buy(const std::optional<GameClient::IAPProduct>& product,
             const GameClient::StatEvent& finished);
    void PayOutForVideos();
    void FindBankProducts();

    GameHold frozen{GameHold::Stops::Time};
};

}  // namespace UI
