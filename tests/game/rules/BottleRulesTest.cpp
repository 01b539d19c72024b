// The move and win rules that the bottles in play and the level solver share.
#include "game/rules/BottleRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Rules {
namespace {

TEST(BottleRulesTest, ABottleGivesTakesAndFinishesByItsBalls) {
    struct Case {
        std::vector<int> colours;  // bottom first
        bool finished;
        bool canGive;
        std::vector<int> takes;
        std::vector<int> refuses;
    };
    const Case cases[] = {
        {{}, false, false, {1, 8}, {}},           // empty: any ball, nothing to give
        {{3}, false, true, {3}, {1, 4}},          // room: only the top colour
        {{1, 2, 3}, false, true, {3}, {1, 2}},    // the top decides, not the bottom
        {{2, 2, 2}, false, true, {2}, {1}},       // three of a colour is not yet finished
        {{4, 4, 4, 4}, true, false, {}, {4, 1}},  // finished: not even its own colour
        {{1, 2, 2, 2}, false, true, {}, {2, 1}},  // four mixed: gives, takes nothing
        {{2, 2, 2, 1}, false, true, {}, {1, 2}},
        {{5, 5, 5, 5, 5}, false, true, {}, {5}},  // overfull is never finished
        {{0, 0, 0, 0}, false, true, {}, {0, 1}},  // balls gone: never finished
        {{1, 1, 0}, false, true, {}, {0, 1}},     // a gone top ball matches nothing
        {{0, 1, 1, 1}, false, true, {}, {1}},     // a gone ball below spoils the four
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.colours));
        const BottleShape shape = BottleShape::Of(c.colours);
        EXPECT_EQ(shape.count, static_cast<int>(c.colours.size()));
        EXPECT_EQ(shape.top, c.colours.empty() ? NO_COLOUR : c.colours.back());
        EXPECT_EQ(IsFinished(shape), c.finished);
        EXPECT_EQ(CanGive(shape), c.canGive);
        EXPECT_EQ(IsSettled(shape), c.finished || c.colours.empty());
        for (int colour : c.takes) EXPECT_TRUE(Accepts(shape, colour)) << "takes " << colour;
        for (int colour : c.refuses) EXPECT_FALSE(Accepts(shape, colour)) << "refuses " << colour;
    }
}

TEST(BottleRulesTest, TheBoardIsWonWhenEveryBottleIsEmptyOrFinished) {
    using Board = std::vector<std::vector<int>>;
    struct Case {
        Board board;
        bool won;
    };
    const Case cases[] = {
        {{}, true},
        {{{}, {}}, true},
        {{{1, 1, 1, 1}, {}, {2, 2, 2, 2}}, true},
        {{{1, 1, 1}, {1}}, false},  // every ball sorted by colour, but not four in one bottle
        {{{1, 1, 1, 2}, {2, 2, 2, 1}}, false},
        {{{1, 1, 1, 1}, {3}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.board));
        EXPECT_EQ(IsWon(c.board,
                        [](const std::vector<int>& colours) { return BottleShape::Of(colours); }),
                  c.won);
    }
}

}  // namespace
}  // namespace Game::Rules
