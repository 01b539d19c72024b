#pragma once
// The dialog over the level screen when a level is solved: the stars it was won with, the chest
// bar that fills a little with every win, coins for a video, a skin to try for a video, and the
// ways on: next level, replay, home, more games.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/manager/GameManager.h"
#include "screens/home/board/UnLokcItem.h"
#include "screens/level/dialogs/SkinTryOffer.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class GameWinDialog final : public KUI::SingleUiBehaviour<GameWinDialog> {
public:
    static constexpr const char* PrefabName = "UI/GameWinDialog";
    static constexpr float SECONDS_PER_STAR = 0.5f;
    // How long the won board shows before the new-player pack is offered over it.
    static constexpr double NEW_PLAYER_PACK_DELAY = 1.0;

    Engine::Ref<Engine::Node> panel;
    // The chest bar: its fill and its percentage.
    Engine::Ref<Engine::UiImage> box;
    Engine::Ref<Engine::Text> progressBar;
    Engine::Ref<Engine::Button> ImgBox;
    // The marker of a full chest.
    Engine::Ref<Engine::Node> tips;
    std::vector<Engine::Ref<Engine::Node>> StarScales;
    Engine::Ref<Engine::Text> coldTime;
    Engine::Ref<Engine::Button> btnNext;
    Engine::Ref<Engine::Button> btnRestart;
    Engine::Ref<Engine::Button> btnHome;
    Engine::Ref<Engine::Button> btnADS;
    Engine::Ref<Engine::Button> btnTurn;
    Engine::Ref<Engine::Button> btnMore;
    Engine::Ref<Engine::Button> btnTrySkin;
    Engine::Ref<SkinTryOffer> trySkin;
    // Fixed captions, localized once.

    // The stored progress had reached 100 when the dialog was shown.
    bool IsFull = false;
    // The last chest reward handed to the reward dialog.
    UnLokcItem unLokcItem;

    static void Show();
    // Makes `manager`'s win sequence open this dialog; the level screen calls it for its board.
    static void LinkTo(Game::GameManager& manager);
    // Opens the dialog of the board's win when it is due and the level screen is on top.
    static void ShowIfDue();

    void OnUIShow(const KUI::UIArgs& args) override;

    void OnNextClick();
    void BtnRePlay();
    void BtnToMainBoard();
    void BtnADs();
    // The lucky wheel, over this dialog.
    void DailyDraw();
    void OnADClick();
    void BtnTrySkin();
    void MoreGame();

    static void Register();

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void Update() override;

private:
    void CheckProgress();
    void ShowProgress(int percent);
    void ResetProgress();
    void ShowFull(bool full);
    static Engine::Routine StarAnimation(Engine::Ref<GameWinDialog> self, float secondsPerStar);
    void KillTweens();

    Engine::Sequence numSequence;
    Engine::Tween tipsPulse;
};

}  // namespace UI
