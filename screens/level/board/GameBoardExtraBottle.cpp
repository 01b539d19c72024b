// The extra-bottle button: one empty bottle per level, VIP bottles spent first.
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "game/layout/BoardLayout.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/offers/BuyBottleDialog.h"
#include "screens/tips/CommonTip.h"

namespace UI {

// Handles the extra-bottle button: it first rules out a second bottle and a full board, then takes
// payment, then adds the bottle. A VIP player's VIP bottles go first, then the ordinary stock, and
// with neither left the purchase dialog opens instead. The adding step is separate from payment so
// that offers can call it directly.
void GameBoard::OnAddBottleClick() {
    Game::GameManager* manager = Game::GameManager::Ins();
    GameClient::GameModule* game = Game::Modules::Game();
    const GameClient::Client* client = Game::Modules::Client();
    if (!manager || !game || manager->isGet) return;
    // A full board refuses the bottle; nothing may be spent on it then.
    if (manager->bottlesList.size() >= static_cast<std::size_t>(Game::BoardLayout::MAX_BOTTLES)) {
        Engine::Log::Warning("[GameBoard] the board is full; no extra bottle is added");
        return;
    }
    if (client && client->Player && client->Player->IsVip() && game->PropBottleVipNum() > 0) {
        game->SetPropBottleVipNum(game->PropBottleVipNum() - 1);
    } else if (game->PropBottleNum() <= 0) {
        BuyBottleDialog::Show();
        return;
    } else {
        game->SetPropBottleNum(game->PropBottleNum() - 1);
    }
    AddBottle();
}

void GameBoard::AddBottle() {
    Game::GameManager* manager =
        Engine::RequireInstance(Game::GameManager::Ins(), "GameBoard.AddBottle");
    if (!manager) return;
    // The caller has already taken the payment, so the counts on the buttons are redrawn before
    // the bottle is added.
    ReFreshPropCount();
    if (!manager->AddEmptyBottle(1)) return;
    CommonTip::ShowKey("UI_GAMEBOARD_ONADDBOTTLECLICK");
    manager->isGet = true;
    if (Game::Modules::ArrowHintsShown())
        for (const auto& bottle : manager->bottlesList)
            if (bottle) bottle->StopHintArrow();
    // Both flags down, together with isGet, make the next AdvanceIdleHint stop the finger if it is
    // still travelling.
    isEndGuide = isShowGuide = false;
    ShowBottleButton(false);
}

}  // namespace UI
