/*
 * Turns taps on bottles into lifts, put-backs, switches and moves, and takes moves back.
 * selectedBottle carries the state from one tap to the next: the first lifts a ball, the second
 * decides where it goes. A move goes through the two-argument PushBall, which records it for undo;
 * undo uses the one-argument overload, so taking a move back is not itself recorded.
 */
#include "game/manager/GameManager.h"

#include "engine/core/World.h"
#include "foundation/engine/SecurePrefs.h"
#include "foundation/engine/scene/SceneObjectExtension.h"
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "game/manager/CommandManager.h"
#include "game/manager/Modules.h"

namespace Game {

bool GameManager::IsVibrate() { return KPlugin::SecurePrefs::GetBool(isVibrate, true); }

void GameManager::SetIsVibrate(bool on) { KPlugin::SecurePrefs::SetBool(isVibrate, on); }

void GameManager::PlaySfx(std::string_view clip) {
    if (const GameManager* manager = Ins()) Notify(manager->Link.Sound.PlaySfx, clip);
}

void GameManager::OnCreated() {
    Singleton::OnCreated();
    // The undo stack lives beside the board unless the scene brought one.
    if (!CommandManager::Ins()) SceneObjectExtension::GetOrAddComponent<CommandManager>(*GetNode());
}

void GameManager::Update() {
    // The shop's advert count-down runs on the board's frames.
    GameClient::GameModule* game = Modules::Game();
    // Once below zero the count-down rests: 0.01 s left and a 0.02 s frame give -0.01, and later
    // frames skip it.
    if (game && game->Second() >= 0) game->SetSecond(game->Second() - Engine::Time().DeltaTime());
}

void GameManager::AddBottle(Bottle& bottle) { bottlesList.emplace_back(&bottle); }

void GameManager::AddBall(Ball& ball) { ballsList.emplace_back(&ball); }

void GameManager::PutBackSelection() {
    if (Bottle* selected = selectedBottle.Get()) selected->GoBack();
    selectedBottle = nullptr;
}

void GameManager::OnBottleClick(Bottle& bottle) {
    Bottle* selected = selectedBottle.Get();
    if (!selected) {
        if (bottle.State == BottleState::Empty) return;
        selectedBottle = &bottle;
        bottle.PeekBall();
        return;
    }
    if (selected == &bottle) {
        bottle.GoBack();
        selectedBottle = nullptr;
        return;
    }
    const Ball* lifted = selected->peekBall.Get();
    // A refused move becomes a switch: the old ball goes back and the tapped bottle becomes the
    // selection.
    if (!lifted || !bottle.CanMoveTo(*lifted)) {
        selected->GoBack();
        bottle.PeekBall();
        selectedBottle = &bottle;
        return;
    }
    Ball* ball = selected->PopBall(true);
    bottle.PushBall(*selected, *ball);
    if (GameClient::GameModule* game = Modules::Game()) game->isStartGuide = true;
    selectedBottle = nullptr;
}

bool GameManager::Undo() {
    // Runs before the checks below, so even a refused undo drops the selection.
    PutBackSelection();
    CommandManager* commands = CommandManager::Ins();
    const Command* last = commands ? commands->Peek() : nullptr;
    // Judged on the peeked command, so a refusal leaves it on the stack.
    if (!last || !last->toBottle || !last->fromBottle ||
        last->toBottle->State == BottleState::Finish)
        return false;

    // Taken by value, because last points into the stack and dangles once the command is popped.
    const Command command = *commands->PopCommand();
    Bottle& to = *command.toBottle;
    Bottle& from = *command.fromBottle;
    Ball* ball = to.PopBall(true);
    to.isPlayerFX = false;
    if (!ball) return false;
    ball->GetNode()->SetParent(from.GetNode(), true);
    from.PushBall(*ball);
    return true;
}

}  // namespace Game
