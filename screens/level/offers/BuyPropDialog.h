#pragma once
// Sells a prop (undo, shuffle or auto-finish) when the player taps one whose count is 0: any
// number of pieces for coins, or one piece for a rewarded video. The game time stands still while
// it is open. The number of pieces chosen is kept from one showing to the next.
#include "client/modules/ItemTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/common/GameHold.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class BuyPropDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/BuyPropDialog";
    static constexpr float PROP_IMAGE_SCALE = 1.3f;

    Engine::Ref<Engine::UiImage> PropImg;
    Engine::Ref<Engine::Text> PropNums;
    Engine::Ref<Engine::Text> CoinNums;
    Engine::Ref<Engine::Button> BtnAdd;
    Engine::Ref<Engine::Button> BtnMinus;
    Engine::Ref<Engine::Button> BtnAds;
    Engine::Ref<Engine::Button> BtnBuy;
    Engine::Ref<Engine::Button> BtnClose;

    GameClient::PropItemType type = GameClient::PropItemType::Prop_Revoke;
    // Pieces chosen, and what they cost.
    int num = 1;
    int cost = 0;

    // Overlays the dimmer and the offer of `type`; the first time the time-limited gift is due,
    // that gift is offered instead.
    static void Show(GameClient::PropItemType type);

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIShowArgs(GameClient::PropItemType shown);
    void OnUIClose() override;
    // The back key closes the offer as its close button does.
    bool OnBackKey() override;

    void Refresh();
    void OnAddClick();
    void OnMinusClick();
    void OnBuyClick();
    void OnAdsClick();

    static void Register();

protected:
    void OnCreated() override;

private:
    // The level clock and the board's tweens wait while the player shops.
    GameHold frozen{GameHold::Stops::Time};
};

}  // namespace UI
