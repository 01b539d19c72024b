/*
 * Lets the player switch sound and vibration, share the game, open the privacy page, or leave for
 * the level select or the shop. The dialog keeps no settings of its own: the audio players and
 * GameManager hold the state, and a tap changes it there before the pictures are redrawn from it.
 * OnCreated binds the buttons once, while OnUIShow redraws the pictures and decides which optional
 * buttons are visible each time the dialog is shown. Leaving goes through the ModMenu stack, one
 * step back before another screen opens.
 */
#include "screens/settings/SettingDialog.h"

#include <string_view>

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/application/Application.h"
#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "game/manager/GameManager.h"
#include "platform/NativeModule.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/ModMenu.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/level/LevelBoard.h"
#include "screens/skins/ShopDialog.h"

namespace UI {
namespace {

using KPlugin::Localization::LocalizedUtil;

using ScreenWidgets::ShowEither;

// Full volume goes silent, anything else goes to full: a channel turned down elsewhere comes back.
void FlipVolume(AudioPlayer* player) {
    // The test is for exactly 1, so a channel at 0.4 goes to 1 on the first tap and to 0 on the
    // second. A missing player is skipped.
    if (player) player->SetVol(player->Vol() == 1 ? 0 : 1);
}

using ScreenWidgets::Bind;

// Returns false when there is no ModMenu, so callers know whether they may use ModMenu::Ins() and
// open another screen.
bool BackOneStep() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) return false;
    menu->Back(true);
    return true;
}

}  // namespace

KUI::UIGroupRef SettingDialog::Show() { return DialogStack::Overlay(PrefabName); }

void SettingDialog::OnCreated() {
    // The animation runs on the first child, so a dialog node without children has to be ruled out
    // first.
    if (GetNode()->ChildCount() > 0) SUtility::UI_DialogAnimation_1(*GetNode()->Child(0));
    Bind(btnMusic, this, &SettingDialog::OnMusicClick);
    Bind(btnAudio, this, &SettingDialog::OnVibrationClick);
    Bind(btnLevel, this, &SettingDialog::OnLevelClick);
    Bind(btnShop, this, &SettingDialog::OnShopClick);
    Bind(btnClose, this, &SettingDialog::OnCloseClick);
    Bind(btnShare, this, &SettingDialog::OnShareClick);
    Bind(btnPrivicy, this, &SettingDialog::OnPrivacyClick);
    ShowMusicState();
    ShowVibrationState();
}

void SettingDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    // A pooled dialog comes back with the pictures of its last use; the volumes may have changed
    // since (the pause dialog switches them too).
    ShowMusicState();
    ShowVibrationState();
    // Without a client `share` is false, and the `&&` in the privacy test below then stops before
    // `client` is dereferenced. The privacy button therefore needs both SupportShare and a
    // configured address.
    const GameClient::Client* client = GameClient::Client::Ins();
    const bool share = client && client->Config.SupportShare;
    if (btnShare) btnShare->GetNode()->SetActive(share);
    // Without a privacy page there is nothing to open: the entry goes, as unsupported ones do.
    if (btnPrivicy) btnPrivicy->GetNode()->SetActive(share && !client->Config.Privevy_URL.empty());
}

// The picture follows the music channel alone, and anything below full volume counts as off, in
// step with FlipVolume. A missing manager or player also shows as off.
void SettingDialog::ShowMusicState() {
    const AudioManager* audio = AudioManager::Ins();
    const bool on = audio && audio->MusicPlayer && audio->MusicPlayer->Vol() == 1;
    ShowEither(imgMusicClose, imgMusicOn, on);
}

void SettingDialog::ShowVibrationState() {
    ShowEither(imgAudioClose, imgAudioOn, Game::GameManager::IsVibrate());
}

// The picture is redrawn from the player's new volume rather than from the tap, so without an
// AudioManager it shows off.
void SettingDialog::OnMusicClick() {
    if (AudioManager* audio = AudioManager::Ins()) {
        FlipVolume(audio->MusicPlayer.Get());
        FlipVolume(audio->SfxPlayer.Get());
    }
    ShowMusicState();
}

void SettingDialog::OnVibrationClick() {
    Game::GameManager::SetIsVibrate(!Game::GameManager::IsVibrate());
    ShowVibrationState();
}

// The dialog is stepped back from before the level select opens, so the new screen does not land
// on top of it.
void SettingDialog::OnLevelClick() {
    if (BackOneStep()) LevelBoard::Show(*ModMenu::Ins());
}

void SettingDialog::OnShopClick() {
    if (BackOneStep()) ShopDialog::Show();
}

void SettingDialog::OnCloseClick() { BackOneStep(); }

bool SettingDialog::OnBackKey() { return BackOneStep(); }

// The client and its native module are both needed. SupportCash chooses the dictionary key:
// "Share_Text" when it is set, "Push_Text" otherwise.
void SettingDialog::OnShareClick() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->Native) {
        Engine::Log::Warning("[SettingDialog] nothing to share through: the client is not running");
        return;
    }
    const std::string text =
        LocalizedUtil::T(client->Config.SupportCash ? "Share_Text" : "Push_Text");
    client->Native->Share(text, "", client->Config.ShareURL);
}

// Checks the address again, although OnUIShow hides the button without one, because this public
// method can be called by other means.
void SettingDialog::OnPrivacyClick() {
    const GameClient::Client* client = GameClient::Client::Ins();
    if (!client || client->Config.Privevy_URL.empty()) {
        Engine::Log::Warning("[SettingDialog] no privacy page is configured (\"Privevy_URL\")");
        return;
    }
    // The engine opens only http and https addresses, and never through a shell.
    Engine::Application::OpenURL(client->Config.Privevy_URL);
}

void SettingDialog::Register() {
    // The initialiser of a function's static runs once, so calling Register again does not
    // register the type twice.
    static const bool registered = [] {
        Engine::TypeRegistry::Register<SettingDialog>("SettingDialog")
            .Field("btnMusic", &SettingDialog::btnMusic)
            .Field("btnAudio", &SettingDialog::btnAudio)
            .Field("btnLevel", &SettingDialog::btnLevel)
            .Field("btnShare", &SettingDialog::btnShare)
            .Field("btnShop", &SettingDialog::btnShop)
            .Field("btnClose", &SettingDialog::btnClose)
            .Field("btnPrivicy", &SettingDialog::btnPrivicy)
            .Field("imgMusicClose", &SettingDialog::imgMusicClose)
            .Field("imgMusicOn", &SettingDialog::imgMusicOn)
            .Field("imgAudioClose", &SettingDialog::imgAudioClose)
            .Field("imgAudioOn", &SettingDialog::imgAudioOn);
        return true;
    }();
    (void)registered;
}

}  // namespace UI
