#include "tools/levels/LevelPlan.h"

#include <algorithm>
#include <array>

namespace LevelTools {
namespace {

struct Stage {
    int firstLevel;
    LevelPlan plan;
};

// Each colour count starts near the middle of its spread of shortest solutions and ends near the
// top, so the next colour count picks up about where the last one left off. The move windows
// follow measured spreads: two spare bottles give about 2.5 to 3.5 moves per colour.
constexpr std::array COLOUR_STAGES{
    Stage{3, {3, 2, 6, 9}},     Stage{11, {3, 2, 9, 12}},   Stage{21, {4, 2, 11, 14}},
    Stage{36, {4, 2, 13, 16}},  Stage{51, {5, 2, 15, 18}},  Stage{71, {5, 2, 17, 20}},
    Stage{91, {6, 2, 19, 22}},  Stage{116, {6, 2, 21, 24}}, Stage{141, {7, 2, 23, 26}},
    Stage{171, {7, 2, 25, 29}}, Stage{201, {8, 2, 26, 29}}, Stage{301, {8, 2, 28, 31}},
    Stage{401, {8, 2, 30, 34}},
};

// From level 501 on, a growing share of levels has a single spare bottle, spread evenly: the
// number of such levels in every ten, per hundred levels.
constexpr int TIGHT_FROM = 501;
constexpr std::array TIGHT_PER_TEN{2, 4, 5, 6, 8};
// Eight colours with one spare bottle needs 32 to 42 moves; the window climbs through that range.
constexpr std::array TIGHT_PLANS{
    LevelPlan{8, 1, 32, 38}, LevelPlan{8, 1, 33, 40}, LevelPlan{8, 1, 34, 42},
    LevelPlan{8, 1, 35, 42}, LevelPlan{8, 1, 35, 42},
};

LevelPlan ColourStagePlan(int level) {
    LevelPlan plan = COLOUR_STAGES.front().plan;
    for (const Stage& stage : COLOUR_STAGES) {
        if (level >= stage.firstLevel) plan = stage.plan;
    }
    return plan;
}

}  // namespace

LevelPlan PlanFor(int level) {
    if (level < TIGHT_FROM) return ColourStagePlan(level);
    const int hundred = std::min<int>((level - TIGHT_FROM) / 100, TIGHT_PER_TEN.size() - 1);
    const int perTen = TIGHT_PER_TEN[hundred];
    // Bresenham's spacing: level L is tight when floor(L * perTen / 10) steps up at L.
    const bool tight = level * perTen / 10 != (level - 1) * perTen / 10;
    return tight ? TIGHT_PLANS[hundred] : ColourStagePlan(level);
}

}  // namespace LevelTools
