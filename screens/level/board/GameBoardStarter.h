#pragma once
// How the level list starts a level on the level screen. The first start comes before any level
// screen exists, so the starter is an object of its own, installed once when the types are
// registered, rather than the screen itself.
#include "screens/level/LevelStarter.h"

namespace UI {

class GameBoardStarter final : public LevelStarter {
public:
    // A level screen already on `stack` (the list was opened from it) is gone back to and its
    // board rebuilt; otherwise a new one covers the stack.
    void StartLevel(KUI::UIMod& stack) override;

    static GameBoardStarter& Shared();
};

}  // namespace UI
