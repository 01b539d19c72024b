// Taps on bottles: lift, put back, switch the selection, move; the hint arrows of the first levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/support/BoardFixture.h"

namespace Game {
namespace {

using TestSupport::Position;

// 1 ready (top 2), 2 ready (top 2), 3 full (top 1), 4 finished, 5 and 6 empty.
const Position BOARD = {{1, 2}, {2, 2}, {3, 1, 3, 1}, {4, 4, 4, 4}};
constexpr int BOTTLES = 6;

class TapTest : public TestSupport::BoardFixture {
protected:
    int Selected() const { return manager->selectedBottle ? manager->selectedBottle->number : 0; }
    int Commands() const { return static_cast<int>(CommandManager::Ins()->commandsStack.size()); }

    // Each ball rests in the slot its place in the stack names; a lifted one hovers.
    void ExpectBallsInPlace() const {
        for (const auto& bottle : manager->bottlesList) {
            for (int slot = 0; slot < bottle->GetBallNum(); ++slot) {
                SCOPED_TRACE("bottle " + std::to_string(bottle->number) + " slot " +
                             std::to_string(slot + 1));
                const bool lifted = bottle.Get() == manager->selectedBottle.Get() &&
                                    slot == bottle->GetBallNum() - 1;
                const Engine::Node& anchor =
                    lifted ? *bottle->BallOnClickPOS : *bottle->posList[slot];
                const Engine::Vector3 at = bottle->thisBallsStack[slot]->GetNode()->WorldPosition();
                EXPECT_NEAR(at.x, anchor.WorldPosition().x, 0.01f);
                EXPECT_NEAR(at.y, anchor.WorldPosition().y, 0.01f);
            }
        }
    }
};

TEST_F(TapTest, TapSequences) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        int selected;
        Position stacks;
        int commands;
    };
    const std::vector<Case> cases = {
        {"empty bottle, nothing lifted", {5}, 0, BOARD, 0},
        {"lift", {1}, 1, BOARD, 0},
        {"put back", {1, 1}, 0, BOARD, 0},
        {"finished bottle ignored", {4}, 0, BOARD, 0},
        {"finished bottle ignored while lifted", {1, 4}, 1, BOARD, 0},
        {"onto the same colour",
         {1, 2},
         0,
         {{1}, {2, 2, 2}, {3, 1, 3, 1}, {4, 4, 4, 4}, {}, {}},
         1},
        {"into an empty bottle", {1, 5}, 0, {{1}, {2, 2}, {3, 1, 3, 1}, {4, 4, 4, 4}, {2}, {}}, 1},
        {"a full bottle takes the selection", {1, 3}, 3, BOARD, 0},
        {"another top colour takes the selection", {3, 2}, 2, BOARD, 0},
        {"a moved ball can be lifted again",
         {1, 5, 5},
         5,
         {{1}, {2, 2}, {3, 1, 3, 1}, {4, 4, 4, 4}, {2}, {}},
         1},
        {"two moves", {1, 5, 3, 6}, 0, {{1}, {2, 2}, {3, 1, 3}, {4, 4, 4, 4}, {2}, {1}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildBoard(BOARD, BOTTLES);
        for (int number : c.taps) Tap({number});
        Settle();
        EXPECT_EQ(Selected(), c.selected);
        Position expected = c.stacks;
        expected.resize(BOTTLES);
        EXPECT_EQ(Stacks(), expected);
        EXPECT_EQ(Commands(), c.commands);
        ExpectBallsInPlace();
    }
}

TEST_F(TapTest, LiftingShowsArrowsOverTheBottlesThatTakeTheBallOnTheFirstLevels) {
    auto arrows = [this] {
        std::vector<int> shown;
        for (const auto& bottle : manager->bottlesList)
            if (bottle->ArrowLight->GetNode()->ActiveSelf()) shown.push_back(bottle->number);
        return shown;
    };
    const int guideArrow = client->Config.Guide_arrow;
    struct Case {
        int level;
        std::vector<int> taps;
        std::vector<int> arrows;
    };
    const std::vector<Case> cases = {
        {guideArrow, {1}, {2, 5, 6}},  // the top 2 goes onto bottle 2 or into an empty one
        {guideArrow, {3}, {5, 6}},     // a 1 only into an empty one
        {guideArrow, {1, 1}, {}},      // put back: no selection, no arrows
        {guideArrow, {1, 2}, {}},      // moved
        {guideArrow, {1, 3}, {5, 6}},  // the selection switched to bottle 3
        {guideArrow + 1, {1}, {}},     // past the first levels no arrow is shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        BuildBoard(BOARD, BOTTLES, c.level);
        for (int number : c.taps) Tap({number});
        EXPECT_EQ(arrows(), c.arrows);
    }
}

TEST_F(TapTest, AnArrowBobsBetweenItsAnchorsAndRestsAtTheUpperOne) {
    BuildBoard(BOARD, BOTTLES);
    Tap({1});
    Bottle& target = BottleAt(5);
    Engine::Node& arrow = *target.ArrowLight->GetNode();
    Step(36, 1.0f / 60);  // 0.6 s: resting at the lower anchor
    EXPECT_NEAR(arrow.WorldPosition().y, target.downPos->WorldPosition().y, 0.5f);
    Tap({1});  // put back: the bob pauses at the upper anchor
    EXPECT_FALSE(arrow.ActiveSelf());
    EXPECT_NEAR(arrow.WorldPosition().y, target.upPos->WorldPosition().y, 0.01f);
}

}  // namespace
}  // namespace Game
