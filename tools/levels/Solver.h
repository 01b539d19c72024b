#pragma once

#include <cstddef>
#include <vector>

#include "tools/levels/Board.h"

namespace LevelTools {

enum class SolveOutcome {
    Solved,      // a shortest solution was found
    Unsolvable,  // every reachable position was searched and none is won
    GaveUp,      // the state limit was reached before either could be shown
};

struct SolverLimits {
    // Positions the search may remember before it gives up; bounds both time and memory.
    std::size_t maxStates = 4'000'000;
};

struct SolveResult {
    SolveOutcome outcome = SolveOutcome::GaveUp;
    int moves = 0;               // the shortest solution's number of ball moves, when solved
    std::vector<Move> solution;  // one shortest solution in the board's own bottle positions
    std::size_t statesSeen = 0;
};

// Exact search for the shortest sequence of ball moves that wins the board, using only the moves a
// player can make: no props and no extra bottle. Throws std::invalid_argument for a board of more
// than eighteen bottles.
SolveResult Solve(const Board& board, SolverLimits limits = {});

const char* ToString(SolveOutcome outcome);

}  // namespace LevelTools
