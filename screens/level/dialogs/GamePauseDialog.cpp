/*
 * Runs the pause dialog. Each showing reads the music and vibration state into the switches and
 * their icons, and a switch then writes its change straight back to the audio players or
 * GameManager. The buttons hand over to LevelFlow, DialogStack, the skin offer or the lucky wheel.
 * OnEnabled and OnDisabled take and release one hold on the level clock, so the two have to stay
 * paired. Video rewards end in callbacks that may arrive after the dialog has closed.
 */
#include "screens/level/dialogs/GamePauseDialog.h"

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "foundation/time/SUtility.h"
#include "game/manager/GameManager.h"
#include "screens/common/Analytics.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/home/wheel/LuckyTurnDialog.h"
#include "screens/level/dialogs/LevelFlow.h"

namespace UI {

using KPlugin::Localization::LocalizedUtil;

void GamePauseDialog::Show() { DialogStack::Overlay(PrefabName); }

void GamePauseDialog::OnCreated() {
    // The buttons are bound once, at creation. The toggle listeners are set in OnUIShow instead,
    // because their state has to be read afresh for each showing.
    ScreenWidgets::Bind(btnContinue, this, &GamePauseDialog::BtnContinue);
    ScreenWidgets::Bind(btnRePlay, this, &GamePauseDialog::BtnRePlay);
    ScreenWidgets::Bind(btnHome, this, &GamePauseDialog::BtnToMainBoard);
    ScreenWidgets::Bind(btnTrySkin, this, &GamePauseDialog::BtnTrySkin);
    ScreenWidgets::Bind(btnADs, this, &GamePauseDialog::BtnADs);
    ScreenWidgets::Bind(btnDailyDraw, this, &GamePauseDialog::DailyDraw);
}

void GamePauseDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    if (panel) SUtility::UI_DialogAnimation_1(*panel);
    GameClient::Utility::Ads_ShowBanner();

    AudioManager* audio = AudioManager::Ins();
    // The music state is derived from the player's volume. Without an AudioManager or a music
    // player it counts as off.
    const bool musicOn = audio && audio->MusicPlayer && audio->MusicPlayer->Vol() > 0;
    if (togMusic) {
        // OnUIShow can run again on the same dialog, so old listeners go first, otherwise one
        // click would call togOpenMusic several times. The state is set without notifying, which
        // leaves applying it to the direct call below.
        togMusic->onValueChanged.RemoveAllListeners();
        togMusic->SetIsOnWithoutNotify(musicOn);
        togMusic->onValueChanged.AddListener([this](bool on) { togOpenMusic(on); });
    }
    // Called even when togMusic is missing, so the icons still match the state. It also writes the
    // volume back: music at 0.4 counts as on and is set to 1.
    togOpenMusic(musicOn);
    const bool vibrate = Game::GameManager::IsVibrate();
    if (togSound) {
        togSound->onValueChanged.RemoveAllListeners();
        togSound->SetIsOnWithoutNotify(vibrate);
        togSound->onValueChanged.AddListener([this](bool on) { togOpenSound(on); });
    }
    togOpenSound(vibrate);

    if (GameClient::Client* client = GameClient::Client::Ins(); client && LevelText)
        LevelText->SetText(
            LocalizedUtil::T("GamePauseDialog_LevelInfo", {client->Level->NowLevel()}));
    if (trySkin) trySkin->OnRefreshPaper();
}

// The clock stands still exactly while the dialog is up, whichever way it goes.
// A board won while the dialog was up keeps its clock stopped at the winning moment.
void GamePauseDialog::OnEnabled() { clockStopped.Take(); }

void GamePauseDialog::OnDisabled() { clockStopped.Release(); }

// The countdown text is rewritten on each update, so it follows AdsColdTime without needing an
// event from the game module.
void GamePauseDialog::Update() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (client && ColdTime) ColdTime->SetText(SUtility::Kit_NumToTime(client->Game->AdsColdTime));
}

// One switch drives both music and effects, and it knows only two volumes, 0 and 1. Either player
// may be missing without stopping the other from being set.
void GamePauseDialog::togOpenMusic(bool on) {
    const float volume = on ? 1.0f : 0.0f;
    if (AudioManager* audio = AudioManager::Ins()) {
        if (audio->MusicPlayer) audio->MusicPlayer->SetVol(volume);
        if (audio->SfxPlayer) audio->SfxPlayer->SetVol(volume);
    }
    ScreenWidgets::ShowEither(goMusicOn, goMusicOff, on);
}

// Despite its name, this switch controls vibration. The volume of sound effects belongs to
// togOpenMusic.
void GamePauseDialog::togOpenSound(bool on) {
    Game::GameManager::SetIsVibrate(on);
    ScreenWidgets::ShowEither(goSoundOn, goSoundOff, on);
}

void GamePauseDialog::BtnContinue() { DialogStack::Back(); }

bool GamePauseDialog::OnBackKey() {
    BtnContinue();
    return true;
}

void GamePauseDialog::BtnRePlay() { LevelFlow::Replay(); }

void GamePauseDialog::BtnToMainBoard() { LevelFlow::QuitToHome(); }

void GamePauseDialog::BtnTrySkin() {
    if (!trySkin) return;
    // The try lands a moment after the video; by then the player may have closed the dialog or
    // opened another over it, and going back then would close the wrong screen.
    Engine::Ref<Engine::Node> self(GetNode());
    // The callback holds a reference to the node instead of this, so it reads no member of a
    // dialog that may be gone by then.
    trySkin->BtnTrySkin(
        [self] {
            if (DialogStack::IsOnTop(self.Get())) DialogStack::Back();
        },
        false);
}

void GamePauseDialog::BtnADs() {
    Analytics::Report("Ad_Reward_Any_Click", {{"scenes", std::string("GetCoin")},
                                              {"local", std::string("GamePauseDialog")}});
    Analytics::Report("Ad_Reward_GetCoin_Click", {{"local", std::string("GamePauseDialog")}});
    // The lambda captures nothing, so it can run after this dialog has closed. The click events
    // above are sent before the video is requested, the finish events only from here.
    LevelFlow::WatchCoinVideo([] {
        Analytics::Report("Ad_Reward_Any_Finish", {{"scenes", std::string("GetCoin")},
                                                   {"local", std::string("ItemTipDialog")}});
        Analytics::Report("Ad_Reward_GetCoin_Finish", {{"local", std::string("ItemTipDialog")}});
    });
}

void GamePauseDialog::DailyDraw() { LuckyTurnDialog::Show(); }

void GamePauseDialog::Register() {
    Engine::TypeRegistry::Register<GamePauseDialog>("GamePauseDialog")
        .Field("panel", &GamePauseDialog::panel)
        .Field("togMusic", &GamePauseDialog::togMusic)
        .Field("togSound", &GamePauseDialog::togSound)
        .Field("goMusicOn", &GamePauseDialog::goMusicOn)
        .Field("goMusicOff", &GamePauseDialog::goMusicOff)
        .Field("goSoundOn", &GamePauseDialog::goSoundOn)
        .Field("goSoundOff", &GamePauseDialog::goSoundOff)
        .Field("LevelText", &GamePauseDialog::LevelText)
        .Field("ColdTime", &GamePauseDialog::ColdTime)
        .Field("trySkin", &GamePauseDialog::trySkin)
        .Field("btnContinue", &GamePauseDialog::btnContinue)
        .Field("btnRePlay", &GamePauseDialog::btnRePlay)
        .Field("btnHome", &GamePauseDialog::btnHome)
        .Field("btnTrySkin", &GamePauseDialog::btnTrySkin)
        .Field("btnADs", &GamePauseDialog::btnADs)
        .Field("btnDailyDraw", &GamePauseDialog::btnDailyDraw);
}

}  // namespace UI
