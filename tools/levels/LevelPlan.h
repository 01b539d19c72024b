#pragma once

namespace LevelTools {

// What the generator aims for at one level number.
struct LevelPlan {
    int colours = 0;
    int emptyBottles = 0;
    int minMoves = 0;  // the shortest solution must fall within minMoves..maxMoves ball moves
    int maxMoves = 0;
};

// The difficulty curve, from level 3 on (levels 1 and 2 are the tutorial's, fixed by hand): more
// colours first, then longer shortest solutions at eight colours, then more and more levels with
// one spare bottle instead of two.
LevelPlan PlanFor(int level);

}  // namespace LevelTools
