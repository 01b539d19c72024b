#pragma once
// The settings dialog: sound and vibration switches, sharing the game, the privacy page, and the
// ways on to the level select and the skin shop. Opened over the dimmer from the home screen.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"
#include "ui_framework/stack/UIMod.h"

namespace UI {

class SettingDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/SettingDialog";

    Engine::Ref<Engine::Button> btnMusic;
    // The vibration switch.
    Engine::Ref<Engine::Button> btnAudio;
    Engine::Ref<Engine::Button> btnLevel;
    Engine::Ref<Engine::Button> btnShare;
    Engine::Ref<Engine::Button> btnShop;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Button> btnPrivicy;
    // The "Close" picture is the one of the switched-on state: a tap on it switches off.
    Engine::Ref<Engine::Node> imgMusicClose;
    Engine::Ref<Engine::Node> imgMusicOn;
    Engine::Ref<Engine::Node> imgAudioClose;
    Engine::Ref<Engine::Node> imgAudioOn;
    // The button labels, filled from the dictionaries.

    // Overlays "UI/AlphaBGBlock" and the dialog on the launcher's stack; null (logged) without one.
    static KUI::UIGroupRef Show();

    void OnUIShow(const KUI::UIArgs& args) override;

    // The music switch turns both channels to full or to silent, each from its own state.
    void OnMusicClick();
    void OnVibrationClick();
    void OnLevelClick();
    void OnShopClick();
    void OnCloseClick();
    void OnShareClick();
    void OnPrivacyClick();
    // The back key closes the dialog as its close button does.
    bool OnBackKey() override;

    static void Register();

protected:
    void OnCreated() override;

private:
    void ShowMusicState();
    void ShowVibrationState();
};

}  // namespace UI
