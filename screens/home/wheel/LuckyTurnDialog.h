#pragma once
// The lucky wheel: six prize slots, lights blinking around it, the turns left today and the
// prize multiplier. The first turn of a day and a VIP's daily turn are free, the others cost a
// rewarded video, five counted turns a day at most. A turn draws its slot by the slots' weights,
// spins the wheel for four seconds of unscaled time and then pays the prize through the wheel
// module. Nothing closes the wheel while it spins, so a counted turn is always paid.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/home/wheel/TurnItem.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class LuckyTurnDialog final : public KUI::SingleUiBehaviour<LuckyTurnDialog>,
                              public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/LuckyTurnDialog";
    // The wheel's rotation that brings each slot under the pointer, in slot order.
    static constexpr std::array<float, 6> SECTOR_ANGLES = {0, 60, 120, 180, 240, 300};
    // Whole turns before the wheel slows onto its slot, and how long a spin takes.
    static constexpr int TURN_NUM = 5;
    static constexpr float MAX_LERP_ROTATION_TIME = 4;
    // Seconds between two blinks of the lights, while spinning and while not.
    static constexpr double LIGHT_STEP_SPINNING = 0.1;
    static constexpr double LIGHT_STEP_IDLE = 0.5;
    // The ratchet while it spins, the chime when the prize is paid.
    static constexpr const char* SPIN_CLIP = "Audio/WheelSpin";
    static constexpr const char* PRIZE_CLIP = "Audio/Reward";

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::Node> goCircle;
    Engine::Ref<Engine::Text> txtFreeTimes;
    Engine::Ref<Engine::Text> txtUpgradeTimes;
    std::vector<Engine::Ref<Engine::Node>> goLight;
    std::vector<Engine::Ref<TurnItem>> TurnItems;
    Engine::Ref<Engine::Node> adsIcon;
    Engine::Ref<Engine::Node> vipIcon;
    Engine::Ref<Engine::Button> btnAds;
    Engine::Ref<Engine::Button> btnUpgrade;
    Engine::Ref<Engine::Button> btnClose;

    bool isStarted = false;
    // The slot of the running turn; -1 when none runs.
    int currentIndex = -1;
    float startAngle = 0;
    float finalAngle = 0;
    float currentLerpRotationTime = 0;

    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;

    // The turn button: free, VIP or by video, refused while spinning and after the day's five.
    void BtnAds();
    void BtnUpgradeLevel();
    void BtnCloseClick();
    bool OnBackKey() override;
    void RefreshInfo();
    // A slot of the six on the wheel, each by its weight's share; -1 when all weights are 0.
    int GetRandomValue() const;
    // Spinning, or about to begin at the end of this frame.
    bool IsSpinning() const { return isStarted || startPending; }
    // Which lights the blink `step` shows: every other one, alternating.
    void ShowLights(int step);

    static void Register();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    void OnEndOfFrame() override;

private:
    // Draws the slot and sets the spin going; false when no slot can be drawn.
    bool StartSpin();
    // A turn allowed and paid for (free or watched): spin, count it, refresh.
    void TakeTurn();
    void FinishSpin();
    void SetRotation(float degrees);

    bool startPending = false;
};

}  // namespace UI
