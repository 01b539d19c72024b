#pragma once
// The home screen: the full screen the launcher opens once the client has started and every other
// screen returns to. It offers play, the level select, the coin entries, the meta-game entries
// (each shown only when the client configuration supports it), the red dots, the advert cool-down
// clock, the time-limited gift countdown and a drawer with the music and vibration switches. It
// also owns the wallpaper loader the puzzle core calls on restart and next level, and the skin
// unlocks the skin shop calls.
//
// The screen's parts live in screens/home/board/: the button table, the gift and configuration
// refreshers, the drawer and its switches, the wallpaper and skins, the bouncing ball.
#include <cstdint>

#include "client/ClientEvent.h"
#include "client/modules/Listeners.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/home/board/UnLokcItem.h"
#include "screens/widgets/CommonRedPoint.h"
#include "ui_framework/stack/UIBehaviour.h"
#include "ui_framework/stack/UIGroup.h"

namespace UI {

class SimpleScroller;

class MainBoard final : public KUI::SingleUiBehaviour<MainBoard> {
public:
    static constexpr const char* PrefabName = "UI/MainBoard";
    // Scans offered a day; the next tap shows a tip instead of the camera.
    static constexpr int SCANS_PER_DAY = 5;
    static constexpr float VIDEO_DOT_PERIOD = 10;
    static constexpr float DRAWER_SECONDS = 0.5f;
    static constexpr float BALL_MOVE_SECONDS = 1;
    static constexpr float BALL_SQUASH_SECONDS = 0.1f;

    // The group the home screen was opened in; other screens go back to it.
    static inline KUI::UIGroupRef MainBoardUIGroup;

    // Red dots of the sign-in, wheel and scan buttons, following the modules' marks.
    Engine::Ref<CommonRedPoint> redSign, redTurn, redScan;
    // The video button's dot.
    Engine::Ref<Engine::Node> goRedPoint;
    Engine::Ref<Engine::Text> txtColdTime, txtTime;
    Engine::Ref<Engine::Node> goMain, goRemoveAds, goRedeem, GoVip, GoShop;
    Engine::Ref<Engine::Toggle> togMusic, togSound;
    // The music switch's pictures are goSound*, the vibration switch's goMusic*.
    Engine::Ref<Engine::Node> goSoundOn, goSoundOff, goMusicOn, goMusicOff;
    Engine::Ref<Engine::RectTransform> rectOthers, rectWallpaper, rectWallPaperPos2;
    Engine::Ref<Engine::Node> trsOthersIcon;
    Engine::Ref<Engine::Node> iconBall, ballMovePos, rowBallTrans;
    Engine::Ref<Engine::Button> btnVideo, supportMoreBtn, btnFeedBack;
    Engine::Ref<Engine::Node> goBuyNewPlayerReward, goNewPlayLimitGift;
    // Button labels, written in the player's language each time the screen shows.

    bool isOthersOpen = false;
    Engine::Sequence BallTween;

    // Covers the launcher's stack with the home screen and keeps its group.
    static void Show();

    // Paints the wallpaper of GameManager::currentWallpaperID behind every screen.
    void ChangeBGSistyle();
    // Unlock skin `id` (1-based position in the catalogue) of the kind and make it current; the
    // shop's list is refreshed when `isUseSC`. Neither charges nor saves: the caller does.
    UnLokcItem UnLockWallPaperStyle(SimpleScroller* sc, bool isUseSC, int id);
    UnLokcItem UnLockBallStyle(SimpleScroller* sc, bool isUseSC, int id);
    UnLokcItem UnLockBurstStyle(SimpleScroller* sc, bool isUseSC, int id);

    void CheckNewPlayerReward();
    void CheckTimeLimitReward();
    void RefreshConfig();
    void RefreshInfo(const GameClient::ClientEvent& event, const GameClient::EventArgs& args);
    void RefreshLimitGiftTime();
    void ReFreshOthersState();

    void BtnPlay();
    void BtnCoin();
    void BtnAddCoin();
    void BtnSign();
    void BtnTurn();
    void BtnRedeem();
    void BtnOthers();
    void BtnRemoveAds();
    void BtnScan();
    void BtnMoreGame();
    void BtnSetting();
    void BtnOpenSelectLevel();
    void BtnShopClick();
    void OnMarketBtnClick();
    void OnNewPlayRewardBtnClick();
    void OnVIPBtnClick();
    void BtnLimitGift();
    void OnClickFeedBack();
    void togOpenMusic(bool isOn);
    void togOpenSound(bool isOn);

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;

    static void Register();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void Start() override;
    void Update() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void BindButtons();
    void BindSwitches();
    void CloseDrawerAtOnce();
    void StartVideoDot();
    void BindRedDots();
    void StartBallTween();
    void ListLockedSkins();
    void ShowSnowIfSeason();
    // The wallpaper loader is what the puzzle core may call, so it is installed while the screen
    // exists.
    void InstallWallpaperHook();

    GameClient::ListenerToken removeAdsListener = 0;
    GameClient::ListenerId giftTimeListener = 0;
};

}  // namespace UI
