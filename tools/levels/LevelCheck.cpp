/*
 * Counts how often each code occurs over all lists together and passes the level when each count
 * equals the bottle capacity.
 */
#include "tools/levels/LevelCheck.h"

#include <algorithm>
#include <map>

#include "tools/levels/Board.h"

namespace LevelTools {

LevelCheck CheckLevel(int level, const std::vector<std::vector<int>>& infoLists) {
    std::map<int, int> occurrences;
    for (const auto& list : infoLists) {
        // Zeros are counted like colours: lists 1,1,1,1 and 2,2,2,0 fail, with 2 occurring three
        // times and 0 once, and give a ColorCount of 3. With no codes at all the check passes.
        for (int code : list) ++occurrences[code];
    }
    LevelCheck check;
    check.good = std::all_of(occurrences.begin(), occurrences.end(),
                             [](const auto& entry) { return entry.second == BOTTLE_CAPACITY; });
    check.message = "Check Level: " + std::to_string(level) +
                    " ColorCount: " + std::to_string(occurrences.size()) +
                    (check.good ? " Good!" : " Error!!!!!!!!!!!!!!!!!!!!!");
    return check;
}

}  // namespace LevelTools
