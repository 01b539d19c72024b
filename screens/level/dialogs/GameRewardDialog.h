#pragma once
// Shows one reward that has just been granted (coins, a ball, bottle or wallpaper style) on a
// card that turns over, and runs the opener's callback when the player confirms. The reward is
// granted by the opener before the dialog opens.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/home/board/UnLokcItem.h"
#include "screens/level/effects/CardTurnOver.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class GameRewardDialog final : public KUI::SingleUiBehaviour<GameRewardDialog> {
public:
    static constexpr const char* PrefabName = "UI/GameRewardDialog";

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<CardTurnOver> card;
    Engine::Ref<Engine::Text> coinText;
    Engine::Ref<Engine::Button> confirmBtn;
    Engine::Ref<Engine::Node> coinItem;
    Engine::Ref<Engine::Node> ballItem;
    Engine::Ref<Engine::Node> burstItem;
    Engine::Ref<Engine::Node> wallPaperItem;
    Engine::Ref<Engine::Node> itemBG1;
    Engine::Ref<Engine::Node> itemBG2;

    UnLokcItem curUnLokcItem;
    std::function<void()> callBack;

    // Opens the dialog with [item, callback]; the callback may be empty.
    static void Show(const UnLokcItem& item, std::function<void()> callback = {});

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnConfirmClick();

    static void Register();

protected:
    void OnCreated() override;

private:
    void ShowItem(const UnLokcItem& item);
};

}  // namespace UI
