#include <chrono>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "tools/levels/LevelAudit.h"
#include "tools/levels/LevelTable.h"
#include "tools/levels/levelgen/Commands.h"

namespace LevelTools {
namespace {

constexpr int kBandSize = 100;

void PrintBands(const std::vector<LevelAudit>& audits, const std::vector<double>& solveMs, std::ostream& out) {
  out << "levels       colours  moves min/mean/max   solve ms total/mean\n";
  std::size_t next = 0;
  for (const BandFigures& band : FiguresByBand(audits, kBandSize)) {
    double total = 0;
    const std::size_t levels = static_cast<std::size_t>(band.lastLevel - band.firstLevel + 1);
    for (std::size_t i = 0; i < levels; ++i) total += solveMs[next++];
    std::ostringstream range;
    range << band.firstLevel << '-' << band.lastLevel;
    out << std::left << std::setw(13) << range.str() << std::setw(9) << band.meanColours << std::right
        << std::setw(3) << band.minMoves << '/' << std::setw(5) << band.meanMoves << '/' << std::left
        << std::setw(9) << band.maxMoves << std::right << std::setw(9) << total << '/' << total / levels << '\n';
  }
}

}  // namespace

int CheckCommand(const Options& options, std::ostream& out) {
  if (options.Positional().size() != 1) throw UsageError("check takes one table file");
  const std::string path = options.Positional().front();
  const SolverLimits limits{.maxStates = options.NumberOr("state-limit", SolverLimits{}.maxStates, 1, 100'000'000)};
  const std::vector<LevelRecord> records = ReadLevelTableFile(path);

  std::vector<std::string> problems = TableProblems(records);
  std::vector<LevelAudit> audits;
  std::vector<double> solveMs;
  for (const LevelRecord& record : records) {
    const auto start = std::chrono::steady_clock::now();
    audits.push_back(AuditLevel(record, limits));
    solveMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    for (const std::string& problem : audits.back().problems) {
      problems.push_back("level " + std::to_string(record.id) + ": " + problem);
    }
  }

  out << path << ": " << records.size() << " levels\n" << std::fixed << std::setprecision(2);
  PrintBands(audits, solveMs, out);
  double total = 0;
  for (double ms : solveMs) total += ms;
  out << "solved the table in " << total << " ms, " << (records.empty() ? 0 : total / records.size())
      << " ms a level\n";
  for (const std::string& problem : problems) out << "problem: " << problem << '\n';
  out << (problems.empty() ? "every level is good, solvable and fits the board\n"
                           : std::to_string(problems.size()) + " problems\n");
  return problems.empty() ? 0 : 1;
}

}  // namespace LevelTools
