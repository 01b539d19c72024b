// What the ball tutorial points at: a ball to lift, then a bottle that takes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/support/BoardFixture.h"

namespace Game {
namespace {

using TestSupport::Position;

class GuideTargetTest : public TestSupport::BoardFixture {
protected:
    // The bottle number the node belongs to (itself or its ball's bottle), 0 for none.
    int NumberOf(const Engine::Node* node) const {
        if (!node) return 0;
        const Bottle* bottle = node->GetComponentInParent<Bottle>(true);
        return bottle ? bottle->number : 0;
    }
};

TEST_F(GuideTargetTest, TheHintPointsAtABallToLiftAndThenAtABottleThatTakesIt) {
    struct Case {
        const char* name;
        Position board;
        int bottles;
        std::vector<int> taps;
        int ball;    // the bottle whose top ball is pointed at
        int bottle;  // the bottle pointed at to put it in
    };
    const std::vector<Case> cases = {
        {"the first full bottle's ball", {{1, 2}, {3, 1, 2, 3}, {2, 2}}, 3, {}, 2, 0},
        {"the first bottle's ball", {{1, 2}, {2, 2}}, 2, {}, 1, 0},
        {"an empty first bottle is passed over", {{0}, {1, 2}, {2, 2}}, 3, {}, 2, 1},
        {"after a lift: the first bottle that takes it", {{1, 2}, {1, 1}, {2, 2}}, 3, {1}, 1, 3},
        {"an empty bottle takes anything", {{1, 2}, {1, 1}}, 3, {1}, 1, 3},
        {"nothing takes it", {{1, 2}, {1, 1, 1, 2}}, 2, {1}, 2, 0},
        {"no balls at all", {{0}}, 1, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildBoard(c.board, c.bottles);
        for (int number : c.taps) Tap({number});
        EXPECT_EQ(NumberOf(manager->GetGuideBallTarget()), c.ball);
        EXPECT_EQ(NumberOf(manager->GetGuideBattleTarget()), c.bottle);
    }
}

}  // namespace
}  // namespace Game
