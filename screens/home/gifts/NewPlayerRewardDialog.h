#pragma once
// Sells the new-player pack. Besides its goods the pack brings the first VIP wallpaper of the
// catalogue, which becomes the wallpaper in use.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/pay/IAPProduct.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class NewPlayerRewardDialog final : public KUI::SingleUiBehaviour<NewPlayerRewardDialog>,
                                    public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/NewPlayerRewardDialog";

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::Text> FirstGift_Coin;
    Engine::Ref<Engine::Text> FirstGift_Item_1;
    Engine::Ref<Engine::Text> FirstGift_Item_2;
    Engine::Ref<Engine::Text> FirstGift_Item_3;
    Engine::Ref<Engine::Text> FirstGift_Item_4;
    Engine::Ref<Engine::Text> Price;
    Engine::Ref<Engine::Button> btnBuy;
    Engine::Ref<Engine::Button> btnClose;

    std::optional<GameClient::IAPProduct> firstGift;

    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnBuyBtnClick();
    void OnCloseClick();
    // The back key does what the close button does.
    bool OnBackKey() override;

    static void Register();

protected:
    void OnCreated() override;
};

}  // namespace UI
