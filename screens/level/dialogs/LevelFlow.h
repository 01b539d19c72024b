#pragma once
// The steps the pause and win dialogs share when the player leaves the board they are on: what
// follows a replay or the next level, the way home, and the analytics reports they send.
#include <functional>
#include <string>

#include "platform/NativeHost.h"

namespace UI::LevelFlow {

// Builds the next level's board and starts its clock, which the win stopped; the dialog that
// asked closes itself.
void NextLevel();
// Closes the dialog on top, builds this level's board again with its clock running, then goes
// on as after any new board.
void Replay();
// After a replay or the next level on `level`: the early levels, and players without a free
// extra bottle, go straight to the prop tutorial check; the others are offered an extra bottle.
void AfterBoardChange(int level);
// Reports leaving the level (its number and the time left), then returns to the home screen.
void QuitToHome();
// The 100 coins for a rewarded video; `onGranted` runs after they were added. While the video
// cools down or none is ready, the player is told so instead.
void WatchCoinVideo(std::function<void()> onGranted = {});

}  // namespace UI::LevelFlow
