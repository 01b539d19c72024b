#pragma once

#include <iosfwd>

#include "tools/levels/levelgen/Options.h"

namespace LevelTools {

// Each command writes its report to out and returns the process exit status: 0 when all is well,
// 1 when the levels or the level are not fit to ship.
int GenerateCommand(const Options& options, std::ostream& out);
int CheckCommand(const Options& options, std::ostream& out);
int SolveCommand(const Options& options, std::ostream& out);

}  // namespace LevelTools
