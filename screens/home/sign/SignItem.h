#pragma once
// One day of the sign-in calendar: its number, its coins, a tick once collected and a highlight
// while it is the day to collect.
#include "client/modules/DailySignModule.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace UI {

class SignItem final : public Engine::Behaviour {
public:
    // The tick lands from this scale onto its own.
    static constexpr float TICK_FROM_SCALE = 1.5f;
    static constexpr float TICK_SECONDS = 0.3f;

    Engine::Ref<Engine::Node> goSigned;
    Engine::Ref<Engine::Node> goNoSigned;
    Engine::Ref<Engine::UiImage> imgNormal;
    Engine::Ref<Engine::UiImage> imgToday;
    Engine::Ref<Engine::UiImage> imgTick;
    Engine::Ref<Engine::UiImage> imgCurrency;
    Engine::Ref<Engine::Text> txtDayNum;
    Engine::Ref<Engine::Text> txtCount;
    GameClient::SignItemInfo Data;

    // Shows the day as not collected, then ticks it when the streak has reached it.
    void SetData(const GameClient::SignItemInfo& info);
    void SetOrigin();
    void SetTick();
    void SetToday(bool show);

    static void Register();

protected:
    void OnCreated() override;

private:
    Engine::Vector3 tickScale{1, 1, 1};
};

}  // namespace UI
