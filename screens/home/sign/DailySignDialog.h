#pragma once
// The seven-day sign-in calendar: the days' coins, ticks on the days collected, today's day
// highlighted, and today's coins to collect plainly or doubled by a rewarded video. The buttons
// come up 1.5 seconds after the dialog opens, also while the game's time stands still; the dialog
// stays open after signing, showing that today is done.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/home/sign/SignItem.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class DailySignDialog final : public KUI::SingleUiBehaviour<DailySignDialog> {
public:
    static constexpr const char* PrefabName = "UI/DailySignDialog";
    // Unscaled seconds before the sign buttons show, and how long the plain one then grows.
    static constexpr float BUTTONS_DELAY = 1.5f;
    static constexpr float BUTTON_GROW_SECONDS = 1;
    // The plain button's scale when it comes up; it grows to its full size.
    static constexpr float BUTTON_START_SCALE = 0.6f;
    // The chime of coins collected.
    static constexpr const char* PRIZE_CLIP = "Audio/Reward";

    Engine::Ref<Engine::Node> panel;
    std::vector<Engine::Ref<SignItem>> SignItems;
    Engine::Ref<Engine::Button> btnADS;
    Engine::Ref<Engine::Button> btnSign;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Node> goSigntip;
    Engine::Ref<Engine::Text> SignText;

    Engine::Ref<SignItem> todayItem;
    int todayReward = 0;

    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;

    void BtnSign();
    void BtnAdsSign();
    void BtnClose();
    // Collects today's coins (doubled for a video sign-in), ticks the day and flies the coins.
    void Sign(bool isAdsSign);
    // The two sign buttons, or else the note that today is collected.
    void SetSignBtn(bool show);
    void ReFreshBtnVipText();

    static void Register();

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    Engine::Sequence buttonsComing;
};

}  // namespace UI
