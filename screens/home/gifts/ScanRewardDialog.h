#pragma once
// The reward for a camera scan from the home screen: one undo, shuffle or auto-finish prop, or
// 100 coins, drawn with equal chances. Game time stands still while it is up.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/common/GameHold.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class ScanRewardDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/ScanRewardDialog";
    static constexpr int COINS = 100;

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<Engine::Text> txtNum;
    Engine::Ref<Engine::Button> btnOk;

    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
    // Draws and grants one reward, and shows it.
    void RandomRewrad();
    void BtnOk();
    // The back key does what the OK button does.
    bool OnBackKey() override;

    static void Register();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    GameHold timeStopped{GameHold::Stops::Time};
};

}  // namespace UI
