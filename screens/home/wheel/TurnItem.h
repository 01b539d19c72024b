#pragma once
// One prize slot on the lucky wheel: the prize's icon and how many the player wins.
#include "client/modules/LuckyTurnModule.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace UI {

class TurnItem final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UiImage> imgIcon;
    Engine::Ref<Engine::Text> txtCount;
    GameClient::LuckyTurnItemData Data;

    // Keeps the slot's row and shows the icon and count text the wheel module made for it.
    void SetData(const GameClient::LuckyTurnItemData& data);

    static void Register();
};

}  // namespace UI
