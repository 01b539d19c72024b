/*
 * Runs the win dialog, from deciding whether it may open to moving on to the next level.
 * GameManager calls ShowIfDue through a link, and OnUIShow then announces the win, adds the
 * level's progress to the chest bar and starts the star and bar animations. The stored progress in
 * GameModule is the truth, while the bar is only its animated picture; Update compares both before
 * the chest can be pressed. Opening the chest plays a video, pays coins and passes to
 * GameRewardDialog. Callbacks that can outlive the dialog hold a checked reference to it.
 */
#include "screens/level/dialogs/GameWinDialog.h"

#include <cmath>
#include <string>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "foundation/time/SUtility.h"
#include "game/manager/GameManager.h"
#include "platform/AdsModule.h"
#include "platform/NativeModule.h"
#include "screens/common/Analytics.h"
#include "screens/common/DialogStack.h"
#include "screens/common/RewardedVideo.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/home/gifts/NewPlayerRewardDialog.h"
#include "screens/home/wheel/LuckyTurnDialog.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/dialogs/GameRewardDialog.h"
#include "screens/level/dialogs/LevelFlow.h"
#include "screens/level/guide/GuideBoard.h"

namespace UI {

namespace {

constexpr int FULL_PROGRESS = 100;
constexpr float FILL_SECONDS = 1;
constexpr int CHEST_COINS_MIN = 30;
constexpr int CHEST_COINS_MAX = 80;
constexpr float STAR_POP_SECONDS = 0.25f;
constexpr float PULSE_SCALE = 1.12f;
constexpr float PULSE_SECONDS = 0.5f;

// Sends a pair of events for one chest step: the general one, which names the scene, and the coin
// one, which does not. OnADClick uses it for the click and again for the payout.
void ReportChest(const char* anyEvent, const char* coinEvent) {
    Analytics::Report(
        anyEvent, {{"scenes", std::string("addDiamond")}, {"local", std::string("ItemTipDialog")}});
    Analytics::Report(coinEvent, {{"local", std::string("ItemTipDialog")}});
}

}  // namespace

void GameWinDialog::Show() { DialogStack::Overlay(PrefabName); }

void GameWinDialog::LinkTo(Game::GameManager& manager) {
    // The link captures no dialog, since none need exist yet when it is set. ShowIfDue looks up
    // the manager and the boards at each call.
    manager.Link.Win.Show = [] { ShowIfDue(); };
}

void GameWinDialog::ShowIfDue() {
    Game::GameManager* manager = Game::GameManager::Ins();
    const GameBoard* board = GameBoard::Ins();
    const GuideBoard* tutorial = GuideBoard::Ins();
    // Over the home screen or another dialog its buttons would act on a board nobody sees; the
    // ball tutorial is part of its level screen.
    const bool boardOnTop = (board && DialogStack::IsOnTop(board->GetNode())) ||
                            (tutorial && DialogStack::IsOnTop(tutorial->GetNode()));
    // Once the dialog is up it covers the board, so boardOnTop is false and a repeated call does
    // not stack a second one.
    if (!manager || !manager->IsWinDialogDue() || !boardOnTop) return;
    manager->WinDialogOpened();
    Show();
}

void GameWinDialog::OnCreated() {
    if (panel) SUtility::UI_DialogAnimation_1(*panel);
    ScreenWidgets::Bind(btnNext, this, &GameWinDialog::OnNextClick);
    ScreenWidgets::Bind(btnHome, this, &GameWinDialog::BtnToMainBoard);
    ScreenWidgets::Bind(btnRestart, this, &GameWinDialog::BtnRePlay);
    ScreenWidgets::Bind(btnADS, this, &GameWinDialog::BtnADs);
    ScreenWidgets::Bind(ImgBox, this, &GameWinDialog::OnADClick);
    ScreenWidgets::Bind(btnMore, this, &GameWinDialog::MoreGame);
    ScreenWidgets::Bind(btnTrySkin, this, &GameWinDialog::BtnTrySkin);
    ScreenWidgets::Bind(btnTurn, this, &GameWinDialog::DailyDraw);
}

void GameWinDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<GameWinDialog>::OnUIShow(args);
    if (panel) SUtility::UI_DialogAnimation_1(*panel);
    GameClient::Utility::Ads_ShowBanner();
    GameClient::Client* client = GameClient::Client::Ins();
    // CheckProgress uses the client without a check of its own, so this return has to stay ahead
    // of it.
    if (!client) return;
    if (client->Ads) client->Ads->ShowInterOnLevelPass(client->Level->PlayNum, "");
    GameClient::GameModule::EventOnWin.Trigger();
    if (btnMore) btnMore->GetNode()->SetActive(client->Config.SupportMoreGame);
    CheckProgress();
    if (AudioManager* audio = AudioManager::Ins()) audio->PlaySfx(audio->WinDialog);
    if (trySkin) trySkin->OnRefreshPaper();

    GameClient::GameModule& game = *client->Game;
    // The level must match exactly, so the offer is made only while UnlockedLevel equals the
    // configured number, and only to a player who has neither bought the pack nor been shown it.
    if (client->Level->UnlockedLevel() == client->Config.New_Pack_Open &&
        !game.IsBuyNewPlayReward() && !game.isNewPlayerShowMain() && client->Config.SupportIAP) {
        // Marked as shown before the delay starts, so another win during the wait does not
        // schedule the offer twice.
        game.SetIsNewPlayerShowMain(true);
        CallAfter(
            NEW_PLAYER_PACK_DELAY, [] { NewPlayerRewardDialog::Show(); },
            Engine::TimeMode::Unscaled);
    }
}

void GameWinDialog::CheckProgress() {
    GameClient::GameModule& game = *GameClient::Client::Ins()->Game;
    // A pooled dialog comes back as it was left: the stars, the bar and the chest start over.
    for (const auto& star : StarScales)
        if (star) star->SetActive(false);
    if (ImgBox) ImgBox->SetInteractable(false);

    // The new progress is stored at once and only its display is animated, so closing the dialog
    // halfway loses nothing. The end value is read back, which makes the bar stop at what the
    // module really holds.
    const int start = game.ProGressBarNum();
    game.SetProGressBarNum(start + game.AddProgressNum());
    const int end = game.ProGressBarNum();
    ShowProgress(start);
    StartRoutine(StarAnimation(Engine::Ref<GameWinDialog>(this), SECONDS_PER_STAR));

    // A count left from an earlier showing would write to the same bar as the new one, so it is
    // stopped first.
    numSequence.Kill();
    numSequence = Engine::Sequence::Create();
    // With 40 stored and 25 added, the text counts from 40% to 65% in one second. Rounding down
    // keeps 65% from appearing before the value is reached. The setter uses this, which is why
    // OnDisabled kills the sequence.
    numSequence.Append(Engine::Tweens::Value(
        static_cast<float>(start), static_cast<float>(end), FILL_SECONDS,
        [this](float value) { ShowProgress(static_cast<int>(std::floor(value))); }));
    numSequence.SetTarget(GetNode());
    // Decided from the stored value, so the tips show at once while the bar is still filling. The
    // chest itself waits for the bar, in Update.
    ShowFull(end >= FULL_PROGRESS);
}

// Takes whole percent: 65 gives the text 65% and a fill of 0.65.
void GameWinDialog::ShowProgress(int percent) {
    if (progressBar) progressBar->SetText(std::to_string(percent) + "%");
    if (box) box->SetFillAmount(static_cast<float>(percent) / FULL_PROGRESS);
}

// Safe to repeat in either direction is not assumed of the tween: the running pulse is killed each
// time before a new one may start.
void GameWinDialog::ShowFull(bool full) {
    IsFull = full;
    if (!tips) return;
    tips->SetActive(full);
    tipsPulse.Kill();
    if (!full) return;
    // A pulse killed midway leaves the node at some scale between 1 and 1.12, and the next pulse
    // would start from there.
    tips->SetLocalScale({1, 1, 1});
    tipsPulse = Engine::Tweens::Scale(tips.Get(), PULSE_SCALE, PULSE_SECONDS)
                    .SetLoops(-1, Engine::LoopType::Yoyo);
}

// The count is stopped first, because a sequence still running would overwrite the zero on its
// next step.
void GameWinDialog::ResetProgress() {
    numSequence.Kill();
    if (GameClient::Client* client = GameClient::Client::Ins()) client->Game->SetProGressBarNum(0);
    ShowProgress(0);
    ShowFull(false);
}

// Pops the earned stars one after another. The parameters are taken by value, so they live in the
// coroutine and stay valid across its waits. With two stars, the first appears after one interval
// and the second after two, then the loop ends.
Engine::Routine GameWinDialog::StarAnimation(Engine::Ref<GameWinDialog> self,
                                             float secondsPerStar) {
    for (int i = 0;; ++i) {
        GameClient::Client* client = GameClient::Client::Ins();
        if (!client || i >= client->Level->GetStars()) co_return;
        co_await Engine::WaitSeconds(secondsPerStar);
        // The dialog can be destroyed during the wait, so the reference is checked again before
        // any member is used. More stars than nodes ends the routine; an empty entry skips that
        // star but still costs its interval.
        if (!self || i >= static_cast<int>(self->StarScales.size())) co_return;
        Engine::Node* star = self->StarScales[i].Get();
        if (!star) continue;
        star->SetActive(true);
        star->SetLocalScale({0, 0, 0});
        Engine::Tweens::Scale(star, 1, STAR_POP_SECONDS).SetEase(Engine::Ease::OutBack);
    }
}

// Sets the chest button on each update, so a state written elsewhere, such as the one in
// CheckProgress, holds only until the next one.
void GameWinDialog::Update() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return;
    // The chest opens only once the bar has visibly filled, even when it was full before, and
    // never again once it was spent.
    if (ImgBox && box)
        ImgBox->SetInteractable(client->Game->ProGressBarNum() >= FULL_PROGRESS &&
                                box->FillAmount() >= 1);
    if (coldTime) coldTime->SetText(SUtility::Kit_NumToTime(client->Game->AdsColdTime));
}

void GameWinDialog::OnDisabled() { KillTweens(); }

// The bar's count, the chest's endless pulse and the stars' pops belong to this showing only.
void GameWinDialog::KillTweens() {
    numSequence.Kill();
    tipsPulse.Kill();
    for (const auto& star : StarScales)
        if (star) Engine::Tweens::KillTweensOf(star.Get());
}

void GameWinDialog::OnNextClick() {
    // Closed before the next board is built: building it closes the ball tutorial, which only
    // goes while it is the top screen, and the tutorial sits under this dialog.
    DialogStack::Back();
    LevelFlow::NextLevel();
    // The level number is read after NextLevel, so AfterBoardChange gets the value that holds once
    // the board has changed.
    if (GameClient::Client* client = GameClient::Client::Ins())
        LevelFlow::AfterBoardChange(client->Level->NowLevel());
}

void GameWinDialog::BtnRePlay() { LevelFlow::Replay(); }

void GameWinDialog::BtnToMainBoard() { LevelFlow::QuitToHome(); }

void GameWinDialog::BtnADs() { LevelFlow::WatchCoinVideo(); }

// Unlike the pause dialog, this passes an empty callback, so nothing here closes the win dialog
// after a try.
void GameWinDialog::BtnTrySkin() {
    if (trySkin) trySkin->BtnTrySkin({}, true);
}

void GameWinDialog::MoreGame() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (client && client->Native) client->Native->MoreGame();
}

void GameWinDialog::OnADClick() {
    ReportChest("Ad_Reward_Any_Click", "Ad_Reward_GetCoin_Click");
    // The video's result may come when the dialog no longer exists. The payout needs only the
    // client, so the player still gets the coins; the dialog's own fields are touched only if it
    // is alive.
    Engine::Ref<GameWinDialog> self(this);
    RewardedVideo::Play("shop", [self](bool watched) {
        GameClient::Client* current = GameClient::Client::Ins();
        if (!current) return;
        // Progress is checked again at payout, because it may have been spent since the click. A
        // second result that finds 0 pays nothing.
        if (watched && current->Game->ProGressBarNum() >= FULL_PROGRESS) {
            ReportChest("Ad_Reward_Any_Finish", "Ad_Reward_GetCoin_Finish");
            const int coins = Engine::Random::Range(CHEST_COINS_MIN, CHEST_COINS_MAX + 1);
            // The coins are added before the reward dialog opens, which only displays them: 200
            // gold and a draw of 45 make 245, and the card shows 45.
            current->Game->SetPlayerGold(current->Game->PlayerGold() + coins);
            const UnLokcItem reward{UnlockType::Coin, coins};
            if (self) self->unLokcItem = reward;
            // The Back here and the one in GameRewardDialog::OnConfirmClick make two steps back,
            // one for the reward dialog and one for the win dialog beneath it.
            GameRewardDialog::Show(reward, [] {
                LevelFlow::NextLevel();
                DialogStack::Back();
            });
        }
        if (watched) current->Save();
        // Watched or not, the chest is spent.
        if (self)
            self->ResetProgress();
        else
            current->Game->SetProGressBarNum(0);
    });
}

void GameWinDialog::DailyDraw() { LuckyTurnDialog::Show(); }

void GameWinDialog::Register() {
    // The strings are the keys for template fields and have to match them exactly. ImgBox is the
    // chest button, box the picture whose fill shows the progress.
    Engine::TypeRegistry::Register<GameWinDialog>("GameWinDialog")
        .Field("panel", &GameWinDialog::panel)
        .Field("box", &GameWinDialog::box)
        .Field("progressBar", &GameWinDialog::progressBar)
        .Field("ImgBox", &GameWinDialog::ImgBox)
        .Field("tips", &GameWinDialog::tips)
        .Field("StarScales", &GameWinDialog::StarScales)
        .Field("coldTime", &GameWinDialog::coldTime)
        .Field("btnNext", &GameWinDialog::btnNext)
        .Field("btnRestart", &GameWinDialog::btnRestart)
        .Field("btnHome", &GameWinDialog::btnHome)
        .Field("btnADS", &GameWinDialog::btnADS)
        .Field("btnTurn", &GameWinDialog::btnTurn)
        .Field("btnMore", &GameWinDialog::btnMore)
        .Field("btnTrySkin", &GameWinDialog::btnTrySkin)
        .Field("trySkin", &GameWinDialog::trySkin);
}

}  // namespace UI
