// Rows for 1 to 18 bottles, and the board laid out in them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/layout/BoardLayout.h"
#include "tests/game/support/BoardFixture.h"

namespace Game {
namespace {

// Bottles per row for 1 to 18 bottles.
const std::vector<std::vector<int>> ROWS = {
    {1},       {2},       {3},       {4},       {5},                   // one row of up to five
    {3, 3},    {4, 3},    {4, 4},    {5, 4},    {5, 5},                // up to ten: rows of five
    {6, 5},    {6, 6},                                                 // eleven and twelve: of six
    {5, 4, 4}, {5, 5, 4}, {5, 5, 5}, {6, 5, 5}, {6, 6, 5}, {6, 6, 6},  // three rows
};

// Adds nothing to the board fixture; it only gives these tests a suite of their own.
class BoardLayoutTest : public TestSupport::BoardFixture {};

TEST_F(BoardLayoutTest, RowsForEveryBoardSize) {
    for (int bottles = 1; bottles <= 18; ++bottles) {
        SCOPED_TRACE(std::to_string(bottles) + " bottles");
        // The table starts at one bottle, so 7 bottles reads ROWS[6], which is {4, 3}: RowSizes
        // must give 4 then 3, and InitGrid must return 2.
        EXPECT_EQ(BoardLayout::RowSizes(bottles), ROWS[bottles - 1]);
        EXPECT_EQ(GameManager::InitGrid(bottles), static_cast<int>(ROWS[bottles - 1].size()));
    }
}

TEST_F(BoardLayoutTest, BottlesFillTheRowsInBoardOrderCentredInEach) {
    for (int bottles = 1; bottles <= 18; ++bottles) {
        SCOPED_TRACE(std::to_string(bottles) + " bottles");
        BuildBoard({{1, 2, 3}}, bottles);
        const std::vector<int>& rows = ROWS[bottles - 1];
        EXPECT_EQ(manager->res, static_cast<int>(rows.size()));
        int number = 1;
        // All three row anchors are checked, also those the board does not need: with 7 bottles
        // the third must be inactive and without children.
        for (int row = 0; row < 3; ++row) {
            const Engine::Node& anchor = *root->Child(row);
            const int expected = row < static_cast<int>(rows.size()) ? rows[row] : 0;
            EXPECT_EQ(anchor.ActiveSelf(), expected > 0);
            // Stops the test on a wrong count, because the loop below reads a child for every
            // expected place.
            ASSERT_EQ(anchor.ChildCount(), expected);
            // The number runs on from row to row: 7 bottles give Bottle_1 to Bottle_4, then
            // Bottle_5 to Bottle_7.
            for (int place = 0; place < expected; ++place, ++number) {
                const Engine::Node& bottle = *anchor.Child(place);
                EXPECT_EQ(bottle.Name(), "Bottle_" + std::to_string(number));
                // A row of four sits at -1.5, -0.5, 0.5 and 1.5 spacings, a row of three at -1, 0
                // and 1. Dividing by 2.0f keeps the half; integer division would push even rows
                // off centre.
                EXPECT_FLOAT_EQ(bottle.LocalPosition().x,
                                (place - (expected - 1) / 2.0f) * BoardLayout::BOTTLE_SPACING);
                EXPECT_FLOAT_EQ(bottle.LocalPosition().y, 0);
            }
        }
    }
}

TEST_F(BoardLayoutTest, BallsMoveWithTheirBottleWhenTheBoardIsLaidOutAgain) {
    BuildBoard({{1, 2, 3}, {3, 2}}, 5);  // one row
    Settle();
    ASSERT_TRUE(manager->AddEmptyBottle(1));  // six bottles: two rows of three
    // No Settle comes after the new bottle, so the balls must be at their slots as soon as
    // AddEmptyBottle returns.
    for (const auto& bottle : manager->bottlesList)
        for (int slot = 0; slot < bottle->GetBallNum(); ++slot)
            EXPECT_EQ(bottle->thisBallsStack[slot]->GetNode()->WorldPosition(),
                      bottle->posList[slot]->WorldPosition());
    EXPECT_EQ(root->Child(0)->ChildCount(), 3);
}

}  // namespace
}  // namespace Game
