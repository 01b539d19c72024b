// Undo takes moves back, last first, and refuses when there is none or the last one completed a
// bottle.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/support/BoardFixture.h"

namespace Game {
namespace {

using TestSupport::Position;

// 1 ready (top 2), 2 three 2s, 3 full (top 1), 4 and 5 empty.
const Position BOARD = {{1, 2}, {2, 2, 2}, {3, 1, 3, 1}, {}, {}};

class UndoTest : public TestSupport::BoardFixture {};

TEST_F(UndoTest, UndoOrderAndRefusals) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<bool> undos;
        Position stacks;
        int commandsLeft;
    };
    const std::vector<Case> cases = {
        {"nothing to undo", {}, {false}, BOARD, 0},
        {"one move", {1, 4}, {true, false}, BOARD, 0},
        {"two moves, last first", {1, 4, 3, 5}, {true}, {{1}, {2, 2, 2}, {3, 1, 3, 1}, {2}, {}}, 1},
        {"two moves, both", {1, 4, 3, 5}, {true, true}, BOARD, 0},
        {"a lifted ball is put back first", {1, 4, 3}, {true}, BOARD, 0},
        {"a put-back is no move", {1, 1}, {false}, BOARD, 0},
        // The move completed bottle 2: it stays, and so does its command.
        {"after completing a bottle",
         {1, 2},
         {false, false},
         {{1}, {2, 2, 2, 2}, {3, 1, 3, 1}, {}, {}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildBoard(BOARD, 5);
        for (int number : c.taps) Tap({number});
        std::vector<bool> results;
        for (std::size_t i = 0; i < c.undos.size(); ++i) results.push_back(manager->Undo());
        Settle();
        EXPECT_EQ(results, c.undos);
        EXPECT_EQ(Stacks(), c.stacks);
        EXPECT_EQ(manager->selectedBottle.Get(), nullptr);
        EXPECT_EQ(static_cast<int>(CommandManager::Ins()->commandsStack.size()), c.commandsLeft);
        // Every ball is back in a slot of the bottle it sits in.
        for (const auto& bottle : manager->bottlesList)
            for (int slot = 0; slot < bottle->GetBallNum(); ++slot)
                EXPECT_NEAR(bottle->thisBallsStack[slot]->GetNode()->WorldPosition().y,
                            bottle->posList[slot]->WorldPosition().y, 0.01f);
    }
}

}  // namespace
}  // namespace Game
