#pragma once

#include <string>
#include <vector>

namespace LevelTools {

struct LevelCheck {
    bool good = false;
    std::string message;  // the line the game logs for the level, at information level when good
};

// The game's consistency check of a level's starting position: every colour code present, 0
// included, must occur exactly four times. infoLists holds the codes of each filled bottle as the
// game reads them from the level row.
LevelCheck CheckLevel(int level, const std::vector<std::vector<int>>& infoLists);

}  // namespace LevelTools
