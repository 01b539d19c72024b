// The ball tutorial on the packaged levels 1 and 2, moved on by the puzzle core's hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/localization/LString.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/application/Screen.h"
#include "engine/events/EventSystem.h"
#include "screens/level/guide/GuideBoard.h"
#include "screens/level/guide/GuideDialog.h"
#include "tests/screens/level/guide/GuideFixture.h"

namespace {

using UI::GuideBoard;
namespace LString = KPlugin::Localization::LString;

// Plays levels 1 and 2 by tapping bottles and follows where the tutorial's finger goes. StartLevel
// builds the board, has the core ask for the tutorial and waits until it is due; Pointed then
// turns the finger's position into words, so that a run of moves can be compared as a list. The
// other tests cover a restart in place, the step to the next level, a dialog on top, and taps that
// must reach the board below. GuideBoard::Ins() gives null while the tutorial is closed, which
// Pointed reports as "closed".
class GuideBoardTest : public TestSupport::GuideFixture {
protected:
    // Opens the tutorial the way a level start does: the core asks for it, 0.1 s later.
    void StartLevel(int level) {
        BuildLevel(level);
        manager->ShowGuide(level);
        Advance(0.2);
    }

    // What the finger points at: "ball N" (the top ball of bottle N), "bottle N", or "hidden".
    std::string Pointed() const {
        GuideBoard* board = GuideBoard::Ins();
        if (!board) return "closed";
        if (!board->guideFinger->ActiveInHierarchy()) return "hidden";
        // The finger is drawn at a fixed offset from what it points at, so the offset is taken off
        // again to get the target.
        const Engine::Vector3 tip =
            board->fingerParent->WorldPosition() -
            Engine::Vector3{GuideBoard::FINGER_OFFSET_X, GuideBoard::FINGER_OFFSET_Y, 0};
        auto at = [&](const Engine::Node* node) {
            const Engine::Vector3 d = node->WorldPosition() - tip;
            // Squared distance, so 0.01 means within 0.1 units in x and y; depth is ignored.
            return d.x * d.x + d.y * d.y < 0.01f;
        };
        for (const auto& bottle : manager->bottlesList) {
            const std::string number = std::to_string(bottle->number);
            // An empty bottle has no top ball, so the pointer is checked first and only the bottle
            // itself can match.
            if (const Game::Ball* top = bottle->TopBall(); top && at(top->GetNode()))
                return "ball " + number;
            if (at(bottle->GetNode())) return "bottle " + number;
        }
        // Matches no expected value, so a finger that stands anywhere else fails the comparison.
        return "somewhere else";
    }
};

TEST_F(GuideBoardTest, TheFingerLeadsThroughTheLevelsFirstMovesAndThenHides) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> taps;
        // After opening, then after each tap.
        std::vector<std::string> pointed;
    };
    // Each list has one entry more than there are taps. In the first case the finger opens on ball
    // 1, tap 1 lifts it and the finger goes to bottle 2, and tap 2 completes the move and hides
    // it. In the fourth, tapping bottle 1 twice lifts and puts back, so the finger is hidden both
    // times and the hints go on with bottle 2.
    const std::vector<Case> cases = {
        {"level 1: lift, move, done", 1, {1, 2}, {"ball 1", "bottle 2", "hidden"}},
        {"level 1: the other ball moved also ends it, and later lifts show nothing",
         1,
         {2, 1, 1},
         {"ball 1", "bottle 1", "hidden", "hidden"}},
        {"level 2: the full bottle first, then the first bottle",
         2,
         {2, 3, 1, 2},
         {"ball 2", "bottle 3", "ball 1", "bottle 2", "hidden"}},
        {"level 2: a lift nothing takes hides it, a put-back does not count as a move",
         2,
         {1, 1, 2, 3},
         {"ball 2", "hidden", "hidden", "bottle 3", "ball 1"}},
        {"level 2: a switch is hinted for the ball put back",
         2,
         {2, 1},
         {"ball 2", "bottle 3", "bottle 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(c.level);
        ASSERT_NE(GuideBoard::Ins(), nullptr);
        std::vector<std::string> pointed = {Pointed()};
        for (int number : c.taps) {
            TapBottles({number});
            pointed.push_back(Pointed());
        }
        EXPECT_EQ(pointed, c.pointed);
        // Closes the tutorial so that the next case opens a new one and is not a restart in place.
        Menu().Back(false);
    }
}

TEST_F(GuideBoardTest, EachLevelHasItsOwnTip) {
    for (const auto& [level, key] : {std::pair{1, LString::GUIDEBOARD_STARTGUIDEBALL},
                                     std::pair{2, LString::GUIDEBOARD_STARTGUIDEBALL_1}}) {
        StartLevel(level);
        ASSERT_NE(GuideBoard::Ins(), nullptr);
        EXPECT_EQ(GuideBoard::Ins()->tipText->GetText(),
                  KPlugin::Localization::LocalizedUtil::T(key));
        // Two missing texts would be equal as well, so the tip must also have content.
        EXPECT_FALSE(GuideBoard::Ins()->tipText->GetText().empty());
        Menu().Back(false);
    }
}

TEST_F(GuideBoardTest, ALevelStartWhileItIsOpenRestartsItInPlace) {
    StartLevel(2);
    TapBottles({2, 3});
    // One move is done; without a restart, the next would be the last one hinted.
    ASSERT_EQ(Pointed(), "ball 1");
    GuideBoard* board = GuideBoard::Ins();
    // Counted to show that the restart stacks no second overlay on the page.
    const std::size_t groups = Menu().Pages().back().Groups.size();

    // Only the tutorial is asked for again. The board is not rebuilt, so the balls stay where the
    // first move left them.
    manager->ShowGuide(2);
    Advance(0.2);

    EXPECT_EQ(GuideBoard::Ins(), board);
    EXPECT_EQ(Menu().Pages().back().Groups.size(), groups);
    EXPECT_EQ(board->step, 1);
    TapBottles({1, 2});
    EXPECT_EQ(board->step, 2);
    // In an unbroken run the moves 2 to 3 and 1 to 2 end with the finger hidden. Here 1 to 2 is
    // the first move since the restart, so a second hint is still due.
    EXPECT_TRUE(board->guideFinger->ActiveInHierarchy())
        << "two moves are hinted again from the restart";
}

TEST_F(GuideBoardTest, TheNextLevelClosesItAndOnlyLevelTwoOpensItAgain) {
    struct Case {
        int from;
        std::string after;
    };
    // Going from 1 to 2 opens the tutorial again on ball 2; going from 2 to 3 leaves it closed.
    for (const Case& c : {Case{1, "ball 2"}, Case{2, "closed"}}) {
        SCOPED_TRACE(c.from);
        StartLevel(c.from);
        // The bottom screen of the current page, the one the overlay lies on.
        Engine::Node* home = Menu().Pages().back().Groups.front()->Items().front().Instance.Get();
        manager->LoadNextLevel();
        // Checked before any time passes, because the next tutorial opens only after a delay.
        EXPECT_EQ(TopScreen(), home) << "the overlay closes at once";
        Advance(0.2);
        EXPECT_EQ(Pointed(), c.after);
        if (GuideBoard::Ins()) {
            EXPECT_EQ(GuideBoard::Ins()->Level, c.from + 1);
        }
        // Closes the tutorial only if one is up; otherwise Back would take away the level screen.
        if (TopScreen() != home) Menu().Back(false);
    }
}

TEST_F(GuideBoardTest, ADialogOverTheTutorialIsNotClosedInItsPlace) {
    StartLevel(1);
    ASSERT_TRUE(UI::GuideDialog::Show(Game::GuideType::Revoke));
    // The dialog is the top screen now, so closing whatever is on top would hit it and not the
    // tutorial.
    manager->LoadNextLevel();
    EXPECT_NE(Top<UI::GuideDialog>(), nullptr);
    EXPECT_NE(GuideBoard::Ins(), nullptr);
}

TEST_F(GuideBoardTest, TheBoardBelowIsPlayedThroughIt) {
    StartLevel(2);
    Engine::Node* overlay = GuideBoard::Ins()->GetNode();
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    // Walks over the screen in steps of a twenty-fourth of its width and height.
    for (int x = 0; x <= Engine::Screen::Width(); x += Engine::Screen::Width() / 24) {
        for (int y = 0; y <= Engine::Screen::Height(); y += Engine::Screen::Height() / 24) {
            const Engine::Node* hit =
                events->RaycastAt({static_cast<float>(x), static_cast<float>(y)});
            // The hit may be a node deep inside the overlay, so its parents are checked up to the
            // root. A point that hits nothing passes.
            for (; hit; hit = hit->Parent())
                ASSERT_NE(hit, overlay) << "the tutorial catches a tap at " << x << ", " << y;
        }
    }
}

}  // namespace
