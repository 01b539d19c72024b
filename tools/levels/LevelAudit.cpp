/*
 * Audits single levels, checks the numbering of the whole table and sums up difficulty by band.
 * AuditLevel collects problems as text and carries on after most of them, so one run reports
 * several; a board that cannot be built ends it early. FiguresByBand then works from the finished
 * audits alone and does not solve anything again.
 */
#include "tools/levels/LevelAudit.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace LevelTools {
namespace {

int ColoursOn(const Board& board) {
    const std::vector<int> counts = board.ColourCounts();
    // Counting starts at index 1 because ColourCounts leaves index 0 unused.
    return static_cast<int>(
        std::count_if(counts.begin() + 1, counts.end(), [](int count) { return count > 0; }));
}

}  // namespace

LevelAudit AuditLevel(const LevelRecord& record, SolverLimits limits) {
    LevelAudit audit;
    audit.id = record.id;
    audit.check = CheckLevel(record.level, record.infoLists);
    // A failed check does not end the audit: the board may still be buildable and solvable, and
    // those results are reported as well.
    if (!audit.check.good) audit.problems.push_back(audit.check.message);

    Board board;
    try {
        board = BoardOf(record);
    } catch (const std::invalid_argument& error) {
        audit.problems.push_back(std::string("the game cannot build it: ") + error.what());
        // There is no board to measure or solve, so bottles, colours and solve keep their default
        // values.
        return audit;
    }
    audit.bottles = board.Size();
    audit.colours = ColoursOn(board);
    // A board of 18 bottles passes BoardOf but is reported here, as the limit for a packaged level
    // is 17.
    if (audit.bottles > MAX_LEVEL_BOTTLES) {
        audit.problems.push_back(std::to_string(audit.bottles) +
                                 " bottles leave no room for the extra bottle");
    }
    if (board.IsWon()) audit.problems.push_back("already won at the start");

    audit.solve = Solve(board, limits);
    // Any outcome other than Solved counts as a problem, so a search that ends without an answer
    // also keeps the level from passing.
    if (audit.solve.outcome != SolveOutcome::Solved) {
        audit.problems.push_back(std::string("not proved solvable: ") +
                                 ToString(audit.solve.outcome));
    }
    return audit;
}

std::vector<std::string> TableProblems(const std::vector<LevelRecord>& records) {
    std::vector<std::string> problems;
    if (records.empty()) problems.push_back("the table has no levels");
    for (std::size_t i = 0; i < records.size(); ++i) {
        // IDs are compared with the row's position, counted from 1. With IDs 1, 3, 4 both the
        // second and the third row are reported, since a gap shifts all rows after it.
        const int expected = static_cast<int>(i) + 1;
        if (records[i].id != expected) {
            problems.push_back("row " + std::to_string(expected) + " has ID " +
                               std::to_string(records[i].id) + ", expected " +
                               std::to_string(expected));
        }
    }
    return problems;
}

std::vector<BandFigures> FiguresByBand(const std::vector<LevelAudit>& audits, int bandSize) {
    if (bandSize <= 0) throw std::invalid_argument("a band needs at least one level");
    std::vector<BandFigures> bands;
    for (std::size_t first = 0; first < audits.size(); first += bandSize) {
        // Cuts the last band short: 25 audits in bands of 10 give the index ranges 0..9, 10..19
        // and 20..24.
        const std::size_t last = std::min(audits.size(), first + bandSize);
        BandFigures band;
        band.firstLevel = audits[first].id;
        band.lastLevel = audits[last - 1].id;
        // Starts at the largest int so that the first solved level replaces it.
        band.minMoves = std::numeric_limits<int>::max();
        int colours = 0;
        int moves = 0;
        int solved = 0;
        for (std::size_t i = first; i < last; ++i) {
            // Colours are added before the solved test, so meanColours covers the whole band while
            // the move figures skip unsolved levels.
            colours += audits[i].colours;
            if (audits[i].solve.outcome != SolveOutcome::Solved) continue;
            ++solved;
            moves += audits[i].solve.moves;
            band.minMoves = std::min(band.minMoves, audits[i].solve.moves);
            band.maxMoves = std::max(band.maxMoves, audits[i].solve.moves);
        }
        band.meanColours = static_cast<double>(colours) / static_cast<double>(last - first);
        if (solved > 0) {
            band.meanMoves = static_cast<double>(moves) / solved;
        } else {
            // With no solved level the starting maximum would otherwise show up as a figure; zero
            // matches the untouched meanMoves and maxMoves.
            band.minMoves = 0;
        }
        bands.push_back(band);
    }
    return bands;
}

}  // namespace LevelTools
