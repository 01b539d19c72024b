#pragma once
// Raises the lucky wheel's prize multiplier by half a step for 150 coins, up to 3. It opens over
// the wheel and refreshes it after a purchase.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class LuckyTurnUpgradeDialog final : public KUI::UIBehaviour {
public:
    static constexpr const char* PrefabName = "UI/LuckyTurnUpgradeDialog";

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::Text> txtBefore;
    Engine::Ref<Engine::Text> txtAfter;
    Engine::Ref<Engine::Text> txtCost;
    Engine::Ref<Engine::Button> btnOK;
    Engine::Ref<Engine::Button> btnClose;

    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    // Buys one step when the coins suffice and the multiplier is below 3; a tip says which.
    void BtnOK();
    void BtnClose();

    static void Register();

protected:
    void OnCreated() override;
};

}  // namespace UI
