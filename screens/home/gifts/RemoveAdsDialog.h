#pragma once
// Sells the removal of adverts for good, and restores it for a player who bought it before.
// Once adverts are removed the buy button no longer answers.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/pay/IAPProduct.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class RemoveAdsDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/RemoveAdsDialog";

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::Text> txtDes;
    Engine::Ref<Engine::Button> btnTrial;
    Engine::Ref<Engine::Button> btnReTrial;
    Engine::Ref<Engine::Button> btnClose;

    std::optional<GameClient::IAPProduct> removeAds;

    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    void BtnTrial();
    void BtnReTrial();
    void OnCloseClick();
    // The back key does what the close button does.
    bool OnBackKey() override;

    static void Register();

protected:
    void OnCreated() override;
    void Start() override;

private:
    void RefreshBuyButton();
};

}  // namespace UI
