/*
 * Runs CheckLevel on lists of ball codes and compares both the verdict and the exact message text.
 */
#include "tools/levels/LevelCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LevelTools {
namespace {

TEST(CheckLevelTest, GivesTheGamesVerdictWordForWord) {
    struct Case {
        int level;
        std::vector<std::vector<int>> lists;
        bool good;
        std::string message;
    };
    const std::string error = " Error!!!!!!!!!!!!!!!!!!!!!";
    // A level is good when each code in it occurs exactly four times: level 12 has three 1s and
    // three 2s, and level 6 has eight 1s, so both fail. ColorCount is the number of different
    // codes, and an empty level passes with 0.
    const Case cases[] = {
        {7, {{1, 2, 1, 2}, {2, 1, 2, 1}}, true, "Check Level: 7 ColorCount: 2 Good!"},
        {12, {{1, 1, 2}, {2, 2, 1}}, false, "Check Level: 12 ColorCount: 2" + error},
        {3, {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3}}, false, "Check Level: 3 ColorCount: 3" + error},
        // A 0 is no ball, but it is counted like any other code.
        {4, {{1, 1, 1, 1, 0}}, false, "Check Level: 4 ColorCount: 2" + error},
        {5, {{0, 0, 1, 1}, {0, 0, 1, 1}}, true, "Check Level: 5 ColorCount: 2 Good!"},
        {6, {{1, 1, 1, 1}, {1, 1, 1, 1}}, false, "Check Level: 6 ColorCount: 1" + error},
        {9, {}, true, "Check Level: 9 ColorCount: 0 Good!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const LevelCheck check = CheckLevel(c.level, c.lists);
        EXPECT_EQ(check.good, c.good);
        EXPECT_EQ(check.message, c.message);
    }
}

}  // namespace
}  // namespace LevelTools
