// The gift button comes back after the configuration's game_rev_gift seconds of counted frames.
#include "engine/core/Log.h"
#include "game/manager/Modules.h"
#include "screens/level/board/GameBoard.h"
#include "screens/propshop/AddDiamondDialog.h"

namespace UI {

namespace {

// Hides the gift button when it is tapped and brings it back at its start position once enough
// frame time has been counted.
void ParkGiftButton(const GameBoard& board, bool shown) {
    if (!board.btnGift) return;
    Engine::Node* button = board.btnGift->GetNode();
    if (board.transGiftStartPos) button->SetWorldPosition(board.transGiftStartPos->WorldPosition());
    button->SetActive(shown);
}

}  // namespace

void GameBoard::AdvanceGiftTimer(float deltaTime) {
    const GameClient::ClientConfig* config = Game::Modules::Config();
    if (!IsGiftFlying || !config) return;
    showGift += deltaTime;
    if (showGift < static_cast<float>(config->game_rev_gift)) return;
    // Clearing the sum here means OnGiftClick only has to raise IsGiftFlying for the next wait to
    // start from zero.
    showGift = 0;
    IsGiftFlying = false;
    ParkGiftButton(*this, true);
}

void GameBoard::OnGiftClick() {
    AddDiamondDialog::Show();
    IsGiftFlying = true;
    ParkGiftButton(*this, false);
}

}  // namespace UI
