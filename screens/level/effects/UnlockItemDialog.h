#pragma once
// Asks the player to confirm buying a skin with coins; the skin shop's style cells open it. On
// confirm it tells the shop, whose handlers charge the coins and unlock the style: this dialog
// changes no currency itself.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/home/board/UnLokcItem.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class UnlockItemDialog final : public KUI::UIBehaviour {
public:
    static constexpr const char* PrefabName = "UI/UnlockItemDialog";

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::Button> btnBuy;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Text> coinNum;
    Engine::Ref<Engine::Text> info;

    int price = 0;
    int id = 0;
    UnlockType type = UnlockType::Ball;

    // Opens the dialog with [price, id, type].
    static void Show(int price, int id, UnlockType type);

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnBuyClick();

    static void Register();

protected:
    void OnCreated() override;
};

}  // namespace UI
