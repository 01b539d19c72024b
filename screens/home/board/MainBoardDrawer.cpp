// The drawer of extra buttons and its two switches: music (both sound channels) and vibration.
#include "engine/tween/Tweens.h"
#include "game/manager/GameManager.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/MainBoard.h"
#include "screens/home/audio/AudioManager.h"

namespace UI {
namespace {

// Only the music channel is asked, since togOpenMusic sets both channels to the same volume. A
// missing manager or player counts as off.
bool MusicIsOn() {
    const AudioManager* audio = AudioManager::Ins();
    return audio && audio->MusicPlayer && audio->MusicPlayer->Vol() > 0;
}

using ScreenWidgets::ShowEither;

// Closed means shifted up by the drawer's own height: a drawer 300 high rests at (0, 300, 0) and
// opens to (0, 0, 0).
Engine::Vector3 ClosedDrawerPosition(const Engine::RectTransform& drawer) {
    return {0, drawer.Size().y, 0};
}

}  // namespace

// The stored state goes in without notifying, then the listener is added, and the handler is
// called once by hand to bring volume and pictures into line. A music volume of 0.4 counts as on,
// so this call raises it to 1.
void MainBoard::BindSwitches() {
    if (togMusic) {
        togMusic->SetIsOnWithoutNotify(MusicIsOn());
        togMusic->onValueChanged.AddListener([this](bool isOn) { togOpenMusic(isOn); });
        togOpenMusic(togMusic->IsOn());
    }
    if (togSound) {
        togSound->SetIsOnWithoutNotify(Game::GameManager::IsVibrate());
        togSound->onValueChanged.AddListener([this](bool isOn) { togOpenSound(isOn); });
        togOpenSound(togSound->IsOn());
    }
}

// Moves the drawer without a tween. It leaves isOthersOpen and the icon's angle alone, so it suits
// a moment when the flag already says closed.
void MainBoard::CloseDrawerAtOnce() {
    if (rectOthers) rectOthers->GetNode()->SetLocalPosition(ClosedDrawerPosition(*rectOthers));
}

void MainBoard::togOpenMusic(bool isOn) {
    if (AudioManager* audio = AudioManager::Ins()) {
        const float volume = isOn ? 1.0f : 0.0f;
        if (audio->MusicPlayer) audio->MusicPlayer->SetVol(volume);
        if (audio->SfxPlayer) audio->SfxPlayer->SetVol(volume);
    }
    // The music switch drives the goSound pictures and the vibration switch the goMusic ones; keep
    // this pairing in line with ReFreshOthersState.
    ShowEither(goSoundOn, goSoundOff, isOn);
}

void MainBoard::togOpenSound(bool isOn) {
    Game::GameManager::SetIsVibrate(isOn);
    ShowEither(goMusicOn, goMusicOff, isOn);
}

void MainBoard::ReFreshOthersState() {
    if (togMusic) togMusic->SetIsOn(MusicIsOn());
    if (togSound) togSound->SetIsOn(Game::GameManager::IsVibrate());
    ShowEither(goSoundOn, goSoundOff, togMusic && togMusic->IsOn());
    ShowEither(goMusicOn, goMusicOff, togSound && togSound->IsOn());
}

// Both targets are chosen from the old value of isOthersOpen, so the flag may flip only at the
// end. On a first tap it is false: the drawer slides to zero, the icon turns to -90 degrees, and
// the flag becomes true.
void MainBoard::BtnOthers() {
    ReFreshOthersState();
    if (rectOthers) {
        Engine::Node* drawer = rectOthers->GetNode();
        const Engine::Vector3 target =
            isOthersOpen ? ClosedDrawerPosition(*rectOthers) : Engine::Vector3{0, 0, 0};
        Engine::Tweens::LocalMove(drawer, target, DRAWER_SECONDS);
    }
    if (trsOthersIcon) {
        const Engine::Vector3 angles =
            isOthersOpen ? Engine::Vector3{0, 0, 0} : Engine::Vector3{0, 0, -90};
        Engine::Tweens::LocalRotate(trsOthersIcon.Get(), angles, DRAWER_SECONDS);
    }
    isOthersOpen = !isOthersOpen;
}

}  // namespace UI
