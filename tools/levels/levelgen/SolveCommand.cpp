/*
 * Audits one level row from the command line and prints the check's message, the board, the search
 * result and any problems. The audit supplies both the solution and the exit status, so a solved
 * level still returns 1 if it has problems.
 */
#include <ostream>

#include "tools/levels/LevelAudit.h"
#include "tools/levels/LevelTable.h"
#include "tools/levels/levelgen/Commands.h"

namespace LevelTools {

int SolveCommand(const Options& options, std::ostream& out) {
    if (options.Positional().size() != 1) throw UsageError("solve takes one level row");
    LevelRecord record;
    try {
        record = ReadLevelRow(options.Positional().front());
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(std::string("cannot read the level row: ") + error.what());
    }
    const SolverLimits limits{
        .maxStates = options.NumberOr("state-limit", SolverLimits{}.maxStates, 1, 100'000'000)};
    const LevelAudit audit = AuditLevel(record, limits);

    out << audit.check.message << '\n';
    // The board is described only when the audit counted bottles.
    if (audit.bottles > 0) out << BoardOf(record).Describe();
    out << ToString(audit.solve.outcome) << " (" << audit.solve.statesSeen
        << " positions searched)";
    if (audit.solve.outcome == SolveOutcome::Solved) {
        out << ": " << audit.solve.moves << " moves\n";
        // Moves hold positions counted from 0, so a move from 0 to 3 prints as "1 -> 4".
        for (const Move& move : audit.solve.solution)
            out << "  " << move.from + 1 << " -> " << move.to + 1 << '\n';
    } else {
        out << '\n';
    }
    for (const std::string& problem : audit.problems) out << "problem: " << problem << '\n';
    return audit.problems.empty() ? 0 : 1;
}

}  // namespace LevelTools
