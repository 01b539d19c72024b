/*
 * Opens the home screen over the launcher's stack and keeps it in step with the client. One-time
 * wiring happens in OnCreated: switches, drawer, buttons and the wallpaper hook, which OnDestroyed
 * empties again. OnEnabled hooks the screen to client events and OnDisabled takes those hooks off,
 * so the two must stay paired. The show, pause and resume callbacks bring rewards, gift countdown,
 * banner and coin display up to date, while Update polls the few values that are read each frame.
 */
#include "screens/home/MainBoard.h"

#include "client/Client.h"
#include "client/Utility.h"
#include "client/modules/DailySignModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/LuckyTurnModule.h"
#include "client/modules/ScanModule.h"
#include "client/modules/ShopModule.h"
#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/time/SUtility.h"
#include "foundation/time/WallClock.h"
#include "game/manager/GameManager.h"
#include "screens/home/MainBGManager.h"
#include "screens/home/ModMenu.h"
#include "screens/home/sign/DailySignDialog.h"
#include "screens/widgets/WidgetTypes.h"

namespace UI {

using GameClient::Client;
using GameClient::GameModule;

// With no launcher, MainBoardUIGroup keeps whatever it held before; only a successful cover
// replaces it.
void MainBoard::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        Engine::Log::Error("[MainBoard] there is no launcher to open the home screen on");
        return;
    }
    MainBoardUIGroup = menu->Cover({PrefabName});
}

void MainBoard::OnCreated() {
    KUI::SingleUiBehaviour<MainBoard>::OnCreated();
    BindSwitches();
    CloseDrawerAtOnce();
    if (goMain) goMain->SetActive(true);
    // World positions are copied because the wallpaper and its marker may sit under different
    // parents, where equal local positions would not coincide.
    if (rectWallpaper && rectWallPaperPos2)
        rectWallpaper->GetNode()->SetWorldPosition(rectWallPaperPos2->GetNode()->WorldPosition());
    BindButtons();
    InstallWallpaperHook();
}

void MainBoard::Start() { ListLockedSkins(); }

void MainBoard::OnEnabled() {
    StartVideoDot();
    BindRedDots();
    // The previous run is ended before StartBallTween below begins another, so showing the screen
    // again does not leave two sequences moving one ball.
    BallTween.Kill();
    // The ID has to be in the manager before ChangeBGSistyle runs, since that paints whatever
    // currentWallpaperID names. With no current style in the shop, the manager's earlier ID is
    // used.
    if (Game::GameManager* manager = Game::GameManager::Ins()) {
        if (const auto* wallpaper = Client::Ins()->Shop->currentWallPaperStyleInfo)
            manager->currentWallpaperID = wallpaper->ID;
    }
    ChangeBGSistyle();
    StartBallTween();

    // The callbacks below test this reference before using it, so a call that finds it empty does
    // nothing.
    Engine::Ref<MainBoard> self(this);
    removeAdsListener = GameModule::EventOnRefreshRemoveAds.Register(
        [self](const GameClient::ClientEvent& event, const GameClient::EventArgs& args) {
            if (self) self->RefreshInfo(event, args);
        });
    // This is a plain assignment, not a listener list: it replaces any handler set before, and
    // OnDisabled empties the slot again.
    Client::Ins()->Config.OnChange = [self] {
        if (self) self->RefreshConfig();
    };
    giftTimeListener = GameModule::RefreshTimeLeftGiftTime.Add([self] {
        if (self) self->RefreshLimitGiftTime();
    });
    ShowSnowIfSeason();
}

// Undoes the three registrations of OnEnabled. A new listener added there needs its removal here,
// or it would be registered once more on each enable. Both tokens go back to 0, their initial
// value.
void MainBoard::OnDisabled() {
    GameModule::EventOnRefreshRemoveAds.Remove(removeAdsListener);
    removeAdsListener = 0;
    // Without a client only this step is skipped; the listener removals on either side still run.
    if (Client* client = Client::Ins()) client->Config.OnChange = nullptr;
    GameModule::RefreshTimeLeftGiftTime.Remove(giftTimeListener);
    giftTimeListener = 0;
}

void MainBoard::OnDestroyed() {
    if (Game::GameManager* manager = Game::GameManager::Ins())
        manager->Link.Home.ChangeBGSistyle = nullptr;
}

void MainBoard::Update() {
    Client* client = Client::Ins();
    // Until the client and its game module exist, the clock and the feedback button keep their
    // last state.
    if (!client || !client->Game) return;
    if (txtColdTime) txtColdTime->SetText(SUtility::Kit_NumToTime(client->Game->AdsColdTime));
    if (btnFeedBack) btnFeedBack->GetNode()->SetActive(client->Config.SupportFeedback);
}

void MainBoard::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<MainBoard>::OnUIShow(args);
    // Needs an existing client with its sign-in module. The dialog is offered on show only;
    // OnUIResume does not ask again when the player returns from another screen.
    if (Client::Ins()->Sign->IsCanSign()) DailySignDialog::Show();
    GameModule::EventOnRefreshCoinDiamond.Trigger();
    CheckNewPlayerReward();
    CheckTimeLimitReward();
    RefreshLimitGiftTime();
    GameClient::Utility::Ads_ShowBanner();
    // Configuration changes made while the screen was disabled reached no handler, so the entries
    // are brought up to date here.
    RefreshConfig();
}

void MainBoard::OnUIPause(bool cover) {
    KUI::SingleUiBehaviour<MainBoard>::OnUIPause(cover);
    // The background hears only about pauses caused by a covering screen; OnUIResume mirrors this
    // with fromCover, which keeps its cover and resume calls matched.
    if (cover) {
        if (MainBGManager* background = MainBGManager::Ins()) background->onMainBoardCover();
    }
    GameModule::EventOnRefreshCoinDiamond.Trigger();
}

void MainBoard::OnUIResume(bool fromCover) {
    KUI::SingleUiBehaviour<MainBoard>::OnUIResume(fromCover);
    if (fromCover) {
        if (MainBGManager* background = MainBGManager::Ins()) background->onMainBoardResume();
    }
    CheckNewPlayerReward();
    CheckTimeLimitReward();
    RefreshLimitGiftTime();
    // The drawer is refreshed on resume only; OnCreated has already closed it for the first show.
    ReFreshOthersState();
    GameClient::Utility::Ads_ShowBanner();
    GameModule::EventOnRefreshCoinDiamond.Trigger();
}

void MainBoard::StartVideoDot() {
    CallRepeating(VIDEO_DOT_PERIOD, VIDEO_DOT_PERIOD, [this] {
        const bool canWatch = Client::Ins()->Game->IsCanWatchVideo();
        // The button is only ever switched on here: a video once offered stays reachable.
        if (canWatch && btnVideo) btnVideo->SetEnabled(true);
        // Unlike the button, the dot follows the answer both ways: a video ready at one check and
        // gone at the next shows the dot and then hides it.
        if (goRedPoint) goRedPoint->SetActive(canWatch);
    });
}

// Each dot receives the address of a module's mark, not a value, so it can follow later changes.
// The client must exist by now.
void MainBoard::BindRedDots() {
    const Client& client = *Client::Ins();
    if (redSign) redSign->SetData(&client.Sign->Mark);
    if (redTurn) redTurn->SetData(&client.LuckyTurn->Mark);
    if (redScan) redScan->SetData(&client.Scan->Mark);
}

void MainBoard::ShowSnowIfSeason() {
    Game::GameManager* manager = Game::GameManager::Ins();
    if (!manager || !manager->snowFX) return;
    // The result is passed straight on, so the effect is also switched off out of season:
    // 2021-01-15 23:00 local time turns it on, 2021-01-17 turns it off.
    manager->snowFX->SetActive(ModMenu::IsSnowTime(KPlugin::Time::WallClock::Current().LocalNow()));
}

void MainBoard::Register() {
    // One lookup guards the whole method, including the MainBGManager registration at the end, so
    // a repeated call changes nothing.
    if (Engine::TypeRegistry::Find(typeid(MainBoard))) return;
    // The red dots' type first: naming it in a field before it is registered would leave it
    // known by type only.
    RegisterWidgetTypes();
    // The strings are the names the registry knows the fields by; renaming a member does not
    // change them. Run-time state such as isOthersOpen, BallTween and the listener tokens is left
    // out.
    Engine::TypeRegistry::Register<MainBoard>("MainBoard")
        .Field("redSign", &MainBoard::redSign)
        .Field("redTurn", &MainBoard::redTurn)
        .Field("redScan", &MainBoard::redScan)
        .Field("goRedPoint", &MainBoard::goRedPoint)
        .Field("txtColdTime", &MainBoard::txtColdTime)
        .Field("txtTime", &MainBoard::txtTime)
        .Field("goMain", &MainBoard::goMain)
        .Field("goRemoveAds", &MainBoard::goRemoveAds)
        .Field("goRedeem", &MainBoard::goRedeem)
        .Field("GoVip", &MainBoard::GoVip)
        .Field("GoShop", &MainBoard::GoShop)
        .Field("togMusic", &MainBoard::togMusic)
        .Field("togSound", &MainBoard::togSound)
        .Field("goSoundOn", &MainBoard::goSoundOn)
        .Field("goSoundOff", &MainBoard::goSoundOff)
        .Field("goMusicOn", &MainBoard::goMusicOn)
        .Field("goMusicOff", &MainBoard::goMusicOff)
        .Field("rectOthers", &MainBoard::rectOthers)
        .Field("trsOthersIcon", &MainBoard::trsOthersIcon)
        .Field("rectWallpaper", &MainBoard::rectWallpaper)
        .Field("rectWallPaperPos2", &MainBoard::rectWallPaperPos2)
        .Field("iconBall", &MainBoard::iconBall)
        .Field("ballMovePos", &MainBoard::ballMovePos)
        .Field("rowBallTrans", &MainBoard::rowBallTrans)
        .Field("btnVideo", &MainBoard::btnVideo)
        .Field("supportMoreBtn", &MainBoard::supportMoreBtn)
        .Field("btnFeedBack", &MainBoard::btnFeedBack)
        .Field("goBuyNewPlayerReward", &MainBoard::goBuyNewPlayerReward)
        .Field("goNewPlayLimitGift", &MainBoard::goNewPlayLimitGift);
    Engine::TypeRegistry::Register<MainBGManager>("MainBGManager")
        .Field("flower", &MainBGManager::flower)
        .Field("word", &MainBGManager::word)
        .Field("hide", &MainBGManager::hide);
}

}  // namespace UI
