/*
 * Connects the puzzle core's tutorial hooks to GuideBoard and GuideDialog. The lambdas capture
 * nothing and look the board up at each call, so they do not depend on one particular board object
 * staying alive.
 */
#include "screens/level/guide/GuideLink.h"

#include "screens/level/guide/GuideBoard.h"
#include "screens/level/guide/GuideDialog.h"

namespace UI {

void InstallGuideLink(Game::BoardLink::Tutorial& guide) {
    guide.IsGuideBoardOpen = [] { return GuideBoard::IsOpen(); };
    guide.ShowGuideBoard = [](int level) { GuideBoard::Show(level); };
    guide.ResumeGuide = [](int level) {
        if (GuideBoard* board = GuideBoard::Ins()) board->ResumeGuide(level);
    };
    guide.CloseGuideBoard = [] { GuideBoard::Close(); };
    guide.StartGuideBall = [] {
        if (GuideBoard* board = GuideBoard::Ins()) board->StartGuideBall();
    };
    guide.StartGuideBottle = [] {
        if (GuideBoard* board = GuideBoard::Ins()) board->StartGuideBottle();
    };
    // The result of Show is dropped, so the caller does not learn whether the dialog opened.
    guide.ShowGuideDialog = [](Game::GuideType type) { GuideDialog::Show(type); };
}

}  // namespace UI
