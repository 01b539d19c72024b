#pragma once
// What the puzzle core asks of the screens and the audio above it: the level screen's hints and
// scale, the tutorials, the win dialog, the home screen's wallpaper and the effect sounds. The
// screens fill these in when they are created (each call checks that its screen exists); a call
// left empty is skipped, so a board plays, wins and changes level with no screen at all.
#include <functional>
#include <string_view>
#include <utility>

#include "game/link/GuideType.h"

namespace Game {

struct BoardLink {
    // The level screen (GameBoard).
    struct LevelScreen {
        // A bottle was completed: the idle hint starts counting again.
        std::function<void()> ResetIdleHint;
        // A board is being built: the prop hint of the last board stops.
        std::function<void()> StopPropHint;
        // Restart: the gift button hides and its timer runs again.
        std::function<void()> RestartGiftTimer;
        // Next level: the gift button hides and stays hidden.
        std::function<void()> HideGiftButton;
        // The extra-bottle idle hint stops.
        std::function<void()> CloseBottleAddGuide;
        std::function<void()> ResetIdleTime;
        // The number of rows in use changed.
        std::function<void()> ChangeScale;
        // The finger over prop button 1 (undo), 2 (shuffle) or 3 (auto-finish).
        std::function<void(int pronType)> PlayPronGuide;
    };

    // The ball tutorial overlay (GuideBoard) and the prop tutorial dialog (GuideDialog).
    struct Tutorial {
        std::function<bool()> IsGuideBoardOpen;
        std::function<void(int level)> ShowGuideBoard;
        std::function<void(int level)> ResumeGuide;
        // Goes back one screen, which closes the open overlay.
        std::function<void()> CloseGuideBoard;
        // A player's move landed / a ball was lifted; both do nothing while the overlay is closed.
        std::function<void()> StartGuideBall;
        std::function<void()> StartGuideBottle;
        std::function<void(GuideType type)> ShowGuideDialog;
    };

    struct WinDialog {
        std::function<void()> Show;
    };

    struct HomeScreen {
        // Paints the wallpaper of GameManager::currentWallpaperID.
        std::function<void()> ChangeBGSistyle;
    };

    struct Audio {
        // A named clip ("BallUp", "BallFly", "GameWin") on the sound-effect player.
        std::function<void(std::string_view clip)> PlaySfx;
    };

    LevelScreen Level;
    Tutorial Guide;
    WinDialog Win;
    HomeScreen Home;
    Audio Sound;
};

// Calls the hook when one is installed.
template <typename... Args, typename... Given>
void Notify(const std::function<void(Args...)>& hook, Given&&... given) {
    if (hook) hook(std::forward<Given>(given)...);
}

}  // namespace Game
