/*
 * Starts a level by reusing a GameBoard that OpenOn finds on the stack, or by showing a new one
 * when it finds none.
 */
#include "screens/level/board/GameBoardStarter.h"

#include "screens/level/board/GameBoard.h"

namespace UI {

void GameBoardStarter::StartLevel(KUI::UIMod& stack) {
    if (GameBoard* board = GameBoard::OpenOn(stack)) {
        stack.BackTo(GameBoard::GameBoardUIGroup, false);
        board->Replay();
        return;
    }
    GameBoard::Show(stack);
}

GameBoardStarter& GameBoardStarter::Shared() {
    static GameBoardStarter starter;
    return starter;
}

}  // namespace UI
