#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "tools/levels/Board.h"
#include "tools/levels/Solver.h"

namespace LevelTools {

struct GeneratedLevel {
    int id = 0;
    Board board;
    int moves = 0;  // the shortest solution, proved by the solver
};

// Makes the game's levels from a seed. Every level gets its own random stream derived from the seed
// and its number, so the same seed gives the same levels on every machine, and a longer run
// repeats a shorter one's levels before adding its own.
class LevelGenerator {
public:
    explicit LevelGenerator(std::uint64_t seed, SolverLimits limits = {.maxStates = 500'000});

    // Levels 1..count. Throws std::runtime_error when a level's plan cannot be met.
    std::vector<GeneratedLevel> Generate(int count);

    // The two tutorial levels. The tutorial leads through one move on level 1 and two on level 2,
    // pointing at the top ball of the first bottle of four mixed balls (else of the first bottle
    // with balls) and then at the first other bottle that takes it; these boards are laid out so
    // that following the finger wins them, in the fewest moves.
    static Board TutorialBoard(int level);

private:
    GeneratedLevel Make(int level);

    std::uint64_t seed_;
    SolverLimits limits_;
    std::set<std::vector<std::uint16_t>> seenStarts_;  // canonical starts already used
};

}  // namespace LevelTools
