#pragma once
// The pause dialog over the level screen: the level clock stands still while it is open. It
// offers continue, replay, home, the music and vibration switches, coins for a video and a skin
// to try for a video.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/common/GameHold.h"
#include "screens/level/dialogs/SkinTryOffer.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class GamePauseDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/GamePauseDialog";

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::Toggle> togMusic;
    Engine::Ref<Engine::Toggle> togSound;
    Engine::Ref<Engine::Node> goMusicOn;
    Engine::Ref<Engine::Node> goMusicOff;
    Engine::Ref<Engine::Node> goSoundOn;
    Engine::Ref<Engine::Node> goSoundOff;
    Engine::Ref<Engine::Text> LevelText;
    Engine::Ref<Engine::Text> ColdTime;
    Engine::Ref<SkinTryOffer> trySkin;
    Engine::Ref<Engine::Button> btnContinue;
    Engine::Ref<Engine::Button> btnRePlay;
    Engine::Ref<Engine::Button> btnHome;
    Engine::Ref<Engine::Button> btnTrySkin;
    Engine::Ref<Engine::Button> btnADs;
    Engine::Ref<Engine::Button> btnDailyDraw;
    // Fixed captions, localized once.

    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;

    void BtnContinue();
    // The back key continues the level, as the continue button does.
    bool OnBackKey() override;
    void BtnRePlay();
    void BtnToMainBoard();
    void BtnTrySkin();
    void BtnADs();
    // The lucky wheel, over this dialog.
    void DailyDraw();
    void togOpenMusic(bool on);
    void togOpenSound(bool on);

    static void Register();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    GameHold clockStopped{GameHold::Stops::LevelClock};
};

}  // namespace UI
