// The level screen's lifecycle: opening, showing, closing, the board hooks and the buttons that
// lead to other screens.
#include "screens/level/board/GameBoard.h"

#include <string>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/templates/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "foundation/time/WallClock.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "net/resources/UResources.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/ModMenu.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/home/gifts/VIPDialog.h"
#include "screens/level/LevelBoard.h"
#include "screens/level/dialogs/GamePauseDialog.h"
#include "screens/level/dialogs/GameWinDialog.h"
#include "screens/level/guide/GuideLink.h"
#include "screens/level/offers/AddBottleDialog.h"
#include "screens/piggybank/PiggyBankBoard.h"
#include "screens/piggybank/PiggyBankDialog.h"

namespace UI {

namespace {

using GameClient::GameModule;
using KPlugin::Localization::LocalizedUtil;

using ScreenWidgets::SetShown;

}  // namespace

// Opens the screen on the launcher's stack; null when there is no launcher or the stack cannot
// cover.
KUI::UIGroupRef GameBoard::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        Engine::Log::Error("[GameBoard] there is no launcher to open the level screen on");
        return nullptr;
    }
    return Show(*menu);
}

KUI::UIGroupRef GameBoard::Show(KUI::UIMod& stack) {
    KUI::UIGroupRef group = stack.Cover({PrefabName});
    // Remembered for OpenOn. A failed Cover leaves the earlier group in place.
    if (group) GameBoardUIGroup = group;
    return group;
}

// Finds the level screen already on `stack` by looking through its pages for the group the last
// successful Show opened. Null when no group is remembered, when that group is not on this stack,
// or when none of its items has a live instance with a GameBoard.
GameBoard* GameBoard::OpenOn(const KUI::UIMod& stack) {
    if (!GameBoardUIGroup) return nullptr;
    for (const KUI::UIPage& page : stack.Pages())
        for (const KUI::UIGroupRef& group : page.Groups)
            if (group == GameBoardUIGroup)
                for (const KUI::UIItem& item : group->Items())
                    if (item.Instance)
                        if (auto* board = item.Instance->GetComponent<GameBoard>()) return board;
    return nullptr;
}

void GameBoard::OnCreated() {
    BindButtons();
    PlaceStarMarkers();
    isEndGuide = isShowGuide = isStart = true;
    intervalTime = 0;
    const GameClient::Client* client = GameClient::Client::Ins();
    // The VIP button needs a client that sells in-app purchases and a player who is not yet a VIP.
    // It is decided here, at creation, and not again in OnUIShow.
    SetShown(GoVip, client && client->Config.SupportIAP && !client->Player->IsVip());
    InstallLinks();
}

void GameBoard::BindButtons() {
    const auto bind = [this](const Engine::Ref<Engine::Button>& button,
                             void (GameBoard::*handler)()) {
        ScreenWidgets::Bind(button, this, handler);
    };
    bind(btnBottle, &GameBoard::OnAddBottleClick);
    bind(btnBack, &GameBoard::OnRevokeClick);
    bind(btnLevel, &GameBoard::OnLevelClick);
    bind(btnWithdraw, &GameBoard::OnWithdrawClick);
    bind(btnGift, &GameBoard::OnGiftClick);
    bind(transformBtn, &GameBoard::OnTransformClick);
    bind(autoFinishBtn, &GameBoard::OnAutoFinishClick);
    bind(gamePauseBtn, &GameBoard::OnPauseBtnClick);
    bind(btnBank, &GameBoard::OnBankClick);
    bind(btnMore, &GameBoard::OnMoreGameBtnClick);
    bind(GoVip, &GameBoard::ClickVip);
}

// Fills the board manager's hooks, through which the puzzle core reaches this screen. They are set
// once at creation and cleared in OnDestroyed, so a pooled screen keeps them between showings.
// Without a manager none is set, the guide, win and sound hooks included.
void GameBoard::InstallLinks() {
    Game::GameManager* manager = Game::GameManager::Ins();
    if (!manager) {
        Engine::Log::Warning(
            "[GameBoard] no board manager in the scene; the board's hints stay unhooked");
        return;
    }
    // Each hook finds this screen through a handle, so a hook that outlives it does nothing.
    const auto on = [self = Engine::Ref<GameBoard>(this)](auto action) {
        // The wrapper is generic, so one helper serves hooks with and without arguments:
        // PlayPronGuide's int is passed on after the board. The handle is resolved at each call,
        // not when the hook is installed.
        return [self, action](auto... args) {
            if (GameBoard* board = self.Get()) action(*board, args...);
        };
    };
    Game::BoardLink::LevelScreen& link = manager->Link.Level;
    link.ResetIdleHint = on([](GameBoard& board) {
        board.isEndGuide = board.isShowGuide = false;
        board.isStart = true;
    });
    link.StopPropHint = on([](GameBoard& board) { board.seq.Kill(); });
    link.RestartGiftTimer = on([](GameBoard& board) {
        board.IsGiftFlying = true;
        SetShown(board.btnGift, false);
    });
    link.HideGiftButton = on([](GameBoard& board) { SetShown(board.btnGift, false); });
    link.CloseBottleAddGuide = on([](GameBoard& board) { board.CloseBottleAddGuide(); });
    link.ResetIdleTime = on([](GameBoard& board) { board.intervalTime = 0; });
    link.ChangeScale = on([](GameBoard& board) { board.ChangeScale(); });
    link.PlayPronGuide = on([](GameBoard& board, int pronType) { board.PlayPronGuide(pronType); });
    InstallGuideLink(manager->Link.Guide);
    GameWinDialog::LinkTo(*manager);
    // Captures nothing and looks up the audio manager at each call, so it does not depend on this
    // screen. A clip name other than these three plays nothing.
    manager->Link.Sound.PlaySfx = [](std::string_view clip) {
        AudioManager* audio = AudioManager::Ins();
        if (!audio) return;
        if (clip == "BallUp")
            audio->PlaySfx(audio->BallUp);
        else if (clip == "BallFly")
            audio->PlaySfx(audio->BallFly);
        else if (clip == "GameWin")
            audio->PlaySfx(audio->GameWin);
    };
}

void GameBoard::Start() {
    ChangeGameStyle();
    ReFreshPropCount();
}

void GameBoard::OnEnabled() {
    // This listener lasts while the component is enabled, unlike those of RegisterShownHandlers,
    // which last from show to close. It captures `this` directly, so OnDisabled must remove it by
    // the token kept here.
    propHandler =
        GameModule::EventRefreshProp.Register([this](auto&, auto&) { ReFreshPropCount(); });
    if (auto* level = Game::Modules::Level()) level->IsLevelStart = true;
    intervalTime = 0;
}

void GameBoard::OnDisabled() {
    GameModule::EventRefreshProp.Remove(propHandler);
    propHandler = 0;
    // Flights still under way are ended with the screen.
    coinFlights.KillAll();
}

// Each entry keeps the event's address beside its token, so RemoveShownHandlers can undo them all
// without naming the events again. The events must therefore outlive the entries. The callbacks
// hold a bare `this`, which is why both closing and destruction remove them.
void GameBoard::RegisterShownHandlers() {
    const auto listen = [this](const GameClient::ClientEvent& event, void (GameBoard::*handler)()) {
        shownHandlers.push_back(
            {&event, event.Register([this, handler](auto&, auto&) { (this->*handler)(); })});
    };
    listen(GameModule::ReFreshGetMoney, &GameBoard::ReFreshMoneyCount);
    listen(GameModule::EventOnWin, &GameBoard::RefreshAddBottleBtn);
    listen(GameModule::EventOnLevelTitle, &GameBoard::RefreshLevelTitle);
}

void GameBoard::RemoveShownHandlers() {
    for (const Registration& registration : shownHandlers)
        registration.event->Remove(registration.token);
    shownHandlers.clear();
}

void GameBoard::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<GameBoard>::OnUIShow(args);
    // Registered here and removed on close, so a pooled screen shown again hears them too.
    RemoveShownHandlers();
    RegisterShownHandlers();
    if (GameModule* game = Game::Modules::Game()) game->SetLevelScene(this);

    // Raised after the listeners are registered, so this screen's own RefreshLevelTitle runs too
    // and sets the title, the add-bottle button and the manager's isGet for this showing.
    GameModule::EventOnLevelTitle.Trigger();
    GameModule::EventRefreshProp.Trigger();
    const GameClient::ClientConfig* config = Game::Modules::Config();
    SetShown(btnMore, config && config->SupportMoreGame);
    // The cash page opens only where cash is shown; elsewhere its button would do nothing.
    SetShown(btnWithdraw, config && config->SupportCash);
    Game::GameManager* manager = Game::GameManager::Ins();
    if (manager) SetShown(manager->snowFX, false);
    CreateFinger();
    LoadEffects();
    GameClient::Utility::Ads_HideBanner();
    // The board is built before the guide or the bottle offer below is opened over it.
    InitData();

    const int level = Game::Modules::NowLevel();
    const GameModule* game = Game::Modules::Game();
    // From level 3 on, a player with free cells is offered a bottle; everyone else gets the guide
    // call. Level 5 with one free cell opens the dialog, while level 5 with none calls
    // ShowGuide().
    if (level < 3 || !game || game->FreeCellNums() <= 0) {
        if (manager) manager->ShowGuide();
    } else {
        AddBottleDialog::Show(false);
    }
    // The first two levels get a second call with their number, after the plain one above: level 2
    // runs ShowGuide() and then ShowGuide(2).
    if (manager && level <= 2) manager->ShowGuide(level);
}

// Creates the hint finger under its anchor. When the template is missing, guideFingerRedDot stays
// null, so the next showing tries again.
void GameBoard::CreateFinger() {
    // Once per screen: the pooled screen keeps its finger between showings.
    if (guideFingerRedDot || !guidefingerPOS) return;
    const auto prefab = KPlugin::Update::UResources::Load<Engine::Template>(FingerPrefab);
    if (!prefab) {
        Engine::Log::Error(std::string("[GameBoard] no hint finger \"") + FingerPrefab + "\"");
        return;
    }
    Engine::Node* finger = Engine::Instantiate(*prefab, guidefingerPOS.Get(), false);
    finger->SetName("Finger");
    // Placed at its parent's origin with scale one, so the template's own offset and size do not
    // count.
    finger->SetLocalPosition({});
    finger->SetLocalScale(Engine::Vector3::One());
    // The finger's own image is the tap dot, lit only while it presses.
    if (auto* dot = finger->GetComponent<Engine::UiImage>()) dot->SetEnabled(false);
    guideFingerRedDot = finger;
    // The root carries the tap dot and its first child is the finger itself; a template without
    // children leaves guideFinger null.
    guideFinger = finger->ChildCount() > 0 ? finger->Child(0) : nullptr;
}

void GameBoard::OnUIResume(bool fromCover) {
    KUI::SingleUiBehaviour<GameBoard>::OnUIResume(fromCover);
    GameClient::Utility::Ads_HideBanner();
    // A win whose dialog waited for a dialog over the board to close.
    GameWinDialog::ShowIfDue();
    // Runs shortly after the resume rather than within it. The callback captures nothing and
    // fetches the manager when it fires, as either the screen or the manager may have gone by
    // then.
    CallAfter(0.01, [] {
        Game::GameManager* manager = Game::GameManager::Ins();
        if (!manager) return;
        const Game::BoardLink::Tutorial& guide = manager->Link.Guide;
        // The hook may be unset, and an empty one must not be called, so it is tested before it is
        // asked.
        if (guide.IsGuideBoardOpen && guide.IsGuideBoardOpen())
            Game::Notify(guide.ResumeGuide, Game::Modules::NowLevel());
    });
}

void GameBoard::OnUIClose() {
    RemoveShownHandlers();
    // Cleared only while it still points here, so a level scene that has since registered in this
    // one's place is kept.
    if (GameModule* game = Game::Modules::Game(); game && game->LevelScene() == this)
        game->SetLevelScene(nullptr);
    StopHints();
    // OnUIShow hid the snow for the level; it returns only if the local date and time count as
    // snow time.
    if (Game::GameManager* manager = Game::GameManager::Ins())
        SetShown(manager->snowFX,
                 ModMenu::IsSnowTime(KPlugin::Time::WallClock::Current().LocalNow()));
    KUI::SingleUiBehaviour<GameBoard>::OnUIClose();
}

void GameBoard::StopHints() {
    // Both hints loop on the finger and the prop buttons; a closed screen keeps none running.
    seq.Kill();
    CloseBottleAddGuide();
    if (btnBank) {
        // The tween is killed before the scale is reset: a running one would overwrite the reset,
        // and a killed one leaves the button at whatever size it had reached.
        Engine::Tweens::KillTweensOf(btnBank->GetNode());
        btnBank->GetNode()->SetLocalScale(Engine::Vector3::One());
    }
}

// Repeats the listener and level scene steps of OnUIClose, for a screen destroyed without being
// closed. After a normal close they find nothing left to do.
void GameBoard::OnDestroyed() {
    RemoveShownHandlers();
    if (GameModule* game = Game::Modules::Game(); game && game->LevelScene() == this)
        game->SetLevelScene(nullptr);
    if (Game::GameManager* manager = Game::GameManager::Ins()) {
        manager->res = 0;
        // The manager's lists refer to bottles and balls of this screen's board, so they are
        // emptied along with it.
        manager->bottlesList.clear();
        manager->ballsList.clear();
        // Assigning an empty value resets every hook in the group at once, including those that
        // InstallGuideLink and GameWinDialog set up.
        manager->Link.Level = {};
        manager->Link.Guide = {};
        manager->Link.Win = {};
        manager->Link.Sound = {};
    }
}

void GameBoard::InitData() {
    Game::GameManager* manager = Game::GameManager::Ins();
    if (!manager || !transMain) {
        Engine::Log::Error("[GameBoard] a board needs the board manager and the board root");
        return;
    }
    // Builds the level under transMain, which is why both the manager and the root are required
    // above.
    manager->Init(*transMain, false, false);
    RefreshBankGetMoney();
}

// Restarts the level on the screen already open, then repeats the title and guide steps of
// OnUIShow. Unlike a fresh showing it offers no extra bottle, whatever the player's free cells.
void GameBoard::Replay() {
    Game::GameManager* manager =
        Engine::RequireInstance(Game::GameManager::Ins(), "GameBoard.Replay");
    if (!manager) return;
    manager->RestartGame();
    GameModule::EventOnLevelTitle.Trigger();
    const int level = Game::Modules::NowLevel();
    manager->ShowGuide();
    if (level <= 2) manager->ShowGuide(level);
}

// Collects the balls and bottles under the board root again and has each one redo its look. The
// lists are cleared first, so a second call does not enter a piece twice. Each ball is initialised
// anew from the colour it already has.
void GameBoard::ChangeGameStyle() {
    if (!transMain) return;
    balls.clear();
    bottles.clear();
    for (Game::Ball* ball : transMain->GetComponentsInChildren<Game::Ball>(true)) {
        balls.emplace_back(ball);
        ball->Init(Game::CodeOfColor(ball->color));
    }
    for (Game::Bottle* bottle : transMain->GetComponentsInChildren<Game::Bottle>(true)) {
        bottles.emplace_back(bottle);
        bottle->BottleStyleChange();
    }
}

void GameBoard::RefreshLevelTitle() {
    if (TxtTitle)
        TxtTitle->SetText(LocalizedUtil::T("GameBoard_Level") + " " +
                          std::to_string(Game::Modules::NowLevel()));
    // Also shows the add-bottle button and resets isGet, so a title refresh makes the bottle offer
    // available again.
    RefreshAddBottleBtn();
    // Hidden last, so the ad mark ends up hidden whatever the button refresh did to it.
    SetShown(imgAd, false);
}

void GameBoard::RefreshAddBottleBtn() {
    ShowBottleButton(true);
    if (Game::GameManager* manager = Game::GameManager::Ins()) manager->isGet = false;
}

void GameBoard::RefreshBankGetMoney() {
    if (const GameModule* game = Game::Modules::Game(); game && BankMoney)
        BankMoney->SetText(std::to_string(game->AddBankMoneyNum()));
}

// Lays out the first three children of the board root and scales the root by how many are active.
// Inactive rows are left out, so they leave no gap. Two rows sit at +0.5 and -0.5 of ROW_SPACING,
// three at +1, 0 and -1, and a single row at 0; the root's scale is then 1.3, 0.88 or 1.5.
void GameBoard::ChangeScale() {
    if (!transMain) return;
    std::vector<Engine::Node*> rows;
    for (int row = 0; row < 3 && row < transMain->ChildCount(); ++row)
        if (transMain->Child(row)->ActiveSelf()) rows.push_back(transMain->Child(row));
    // The rows in use sit one above the other, centred on the board root.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->SetLocalPosition(
            {0, (static_cast<float>(rows.size()) - 1) / 2 * ROW_SPACING - ROW_SPACING * i, 0});
    // Three rows at the wider spacing would reach into the top bar and the props at 1.05.
    static constexpr float SCALES[] = {1.5f, 1.3f, 0.88f};
    // With no active row, size() - 1 would wrap round to a huge index, so the scale is left as it
    // was. The loop above takes three rows at most, which keeps the index within the table.
    if (!rows.empty()) transMain->SetLocalScale(Engine::Vector3::One() * SCALES[rows.size() - 1]);
}

// The coins or other currency start from the finger's anchor; without one nothing is played.
void GameBoard::PlayCurrencyGain(GameClient::CurrencyType type) {
    if (guidefingerPOS) GetCurrencyEff(guidefingerPOS->WorldPosition(), type);
}

void GameBoard::HideWallpaper() { SetShown(wallpaper, false); }

void GameBoard::ShowWallpaper(const std::string& texturePath) {
    if (!wallpaper) return;
    // The picture is set before the node is shown, so the previous wallpaper does not appear
    // first.
    wallpaper->SetSpriteName(texturePath);
    SetShown(wallpaper, true);
}

void GameBoard::OnLevelClick() {
    // The list covers the stack this screen sits on, which need not be the launcher's; outside a
    // stack the tap does nothing.
    if (auto* stack = GetNode()->GetComponentInParent<KUI::UIMod>(true)) LevelBoard::Show(*stack);
}

void GameBoard::OnWithdrawClick() { PiggyBankBoard::Show(); }
void GameBoard::OnBankClick() { PiggyBankDialog::Show(); }
void GameBoard::OnPauseBtnClick() { GamePauseDialog::Show(); }

// Opens the pause dialog instead of leaving the level, and reports the key as handled.
bool GameBoard::OnBackKey() {
    OnPauseBtnClick();
    return true;
}
void GameBoard::ClickVip() { VIPDialog::Show(); }

void GameBoard::OnMoreGameBtnClick() {
    if (GameClient::NativeModule* native = Game::Modules::Native()) native->MoreGame();
}

// Only restarts the board; Replay also refreshes the title and calls the guide.
void GameBoard::OnRestartClick() {
    if (Game::GameManager* manager = Game::GameManager::Ins()) manager->RestartGame();
}

}  // namespace UI
