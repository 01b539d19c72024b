#pragma once

#include <string>
#include <vector>

#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelRecord.h"
#include "tools/levels/Solver.h"

namespace LevelTools {

// A packaged level may use at most 17 bottles, so that the extra bottle still fits the board.
inline constexpr int MAX_LEVEL_BOTTLES = MAX_BOARD_BOTTLES - 1;

// What the tools prove about one packaged level.
struct LevelAudit {
    int id = 0;
    LevelCheck check;
    int bottles = 0;
    int colours = 0;
    SolveResult solve;
    std::vector<std::string> problems;  // empty when the level may ship
};

// Rebuilds the level as the game does, runs the game's consistency check, and solves it without
// props or the extra bottle.
LevelAudit AuditLevel(const LevelRecord& record, SolverLimits limits = {});

// Problems of the table as a whole: the game walks levels by number, so IDs must run 1, 2, 3, ...
std::vector<std::string> TableProblems(const std::vector<LevelRecord>& records);

// Difficulty figures of consecutive levels, for watching the curve rise.
struct BandFigures {
    int firstLevel = 0;
    int lastLevel = 0;
    double meanColours = 0;
    int minMoves = 0;
    double meanMoves = 0;
    int maxMoves = 0;
};

// Bands of bandSize audits in table order (the last may be shorter); only solved levels count
// towards the move figures.
std::vector<BandFigures> FiguresByBand(const std::vector<LevelAudit>& audits, int bandSize);

}  // namespace LevelTools
