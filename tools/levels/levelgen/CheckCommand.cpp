/*
 * Audits a level table from end to end: the rows are read, each one is audited and timed, and the
 * figures and problems are printed. The audits and their times are kept in two lists in row order,
 * so one index means the same level in both. Problems of the table as a whole come first in the
 * list, then those of each level, and a single entry is enough to make the exit status 1.
 */
#include <algorithm>
#include <chrono>
#include <iomanip>
#include <numeric>
#include <ostream>
#include <sstream>

#include "tools/levels/LevelAudit.h"
#include "tools/levels/LevelTable.h"
#include "tools/levels/levelgen/Commands.h"

namespace LevelTools {
namespace {

constexpr int BAND_SIZE = 100;

void PrintBands(const std::vector<LevelAudit>& audits, const std::vector<double>& solveMs,
                std::ostream& out) {
    out << "levels       colours  moves min/mean/max   solve ms total/mean\n";
    const std::vector<BandFigures> bands = FiguresByBand(audits, BAND_SIZE);
    for (std::size_t b = 0; b < bands.size(); ++b) {
        // Bands are consecutive rows of the table, whatever their IDs.
        const std::size_t first = b * BAND_SIZE;
        // The last band may be short: with 250 levels the third band runs from 200 to min(250,
        // 300) = 250, so its mean is taken over 50 levels, not 100.
        const std::size_t last = std::min(solveMs.size(), first + BAND_SIZE);
        const double total = std::accumulate(solveMs.begin() + first, solveMs.begin() + last, 0.0);
        std::ostringstream range;
        // Built as one string first, because a field width applies only to the next item written
        // and has to pad the whole range.
        range << bands[b].firstLevel << '-' << bands[b].lastLevel;
        out << std::left << std::setw(13) << range.str() << std::setw(9) << bands[b].meanColours
            << std::right << std::setw(3) << bands[b].minMoves << '/' << std::setw(5)
            << bands[b].meanMoves << '/' << std::left << std::setw(9) << bands[b].maxMoves
            << std::right << std::setw(9) << total << '/'
            << total / static_cast<double>(last - first) << '\n';
    }
}

}  // namespace

int CheckCommand(const Options& options, std::ostream& out) {
    if (options.Positional().size() != 1) throw UsageError("check takes one table file");
    const std::string path = options.Positional().front();
    const SolverLimits limits{
        .maxStates = options.NumberOr("state-limit", SolverLimits{}.maxStates, 1, 100'000'000)};
    std::vector<LevelRecord> records;
    try {
        records = ReadLevelTableFile(path);
    } catch (const std::invalid_argument& error) {
        // Adds the path to the message. The new exception is no UsageError, so a bad table ends
        // with status 1, not 2.
        throw std::invalid_argument(path + ": " + error.what());
    }

    std::vector<std::string> problems = TableProblems(records);
    std::vector<LevelAudit> audits;
    std::vector<double> solveMs;
    for (const LevelRecord& record : records) {
        // The time covers the whole audit of the level, not the search alone.
        const auto start = std::chrono::steady_clock::now();
        audits.push_back(AuditLevel(record, limits));
        solveMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        for (const std::string& problem : audits.back().problems) {
            problems.push_back("level " + std::to_string(record.id) + ": " + problem);
        }
    }

    // The fixed two-decimal format stays set on the stream, so the band figures and the totals
    // below rely on it.
    out << path << ": " << records.size() << " levels\n" << std::fixed << std::setprecision(2);
    PrintBands(audits, solveMs, out);
    const double total = std::accumulate(solveMs.begin(), solveMs.end(), 0.0);
    out << "solved the table in " << total << " ms, "
        << (records.empty() ? 0 : total / records.size()) << " ms a level\n";
    for (const std::string& problem : problems) out << "problem: " << problem << '\n';
    out << (problems.empty() ? "every level is good, solvable and fits the board\n"
                             : std::to_string(problems.size()) + " problems\n");
    return problems.empty() ? 0 : 1;
}

}  // namespace LevelTools
