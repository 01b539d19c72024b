/*
 * Produces levels by trial: draw a random start that fits the level's plan, drop unsuitable ones,
 * solve the rest and keep the first whose shortest solution lies in the plan's move window. Levels
 * 1 and 2 take fixed boards instead. The generator remembers the starts it has used, so a level's
 * result depends on its own random stream and on the levels made before it.
 */
#include "tools/levels/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>

#include "tools/levels/LevelPlan.h"
#include "tools/levels/Random.h"

namespace LevelTools {
namespace {

constexpr int ATTEMPTS_PER_LEVEL = 100'000;

std::uint64_t StreamSeed(std::uint64_t seed, int level) {
    // The level number goes into the upper 32 bits, so seed 5 at level 3 starts the mixer from
    // 0x300000005. Taking one output of the mixer spreads neighbouring levels' seeds apart.
    SplitMix64 mixer(seed ^ (static_cast<std::uint64_t>(level) << 32));
    return mixer.Next();
}

template <typename T>
void Shuffle(std::vector<T>& items, SplitMix64& random) {
    // Walks from the end and swaps each position with a randomly drawn one. The order and number
    // of draws are part of what a seed means: changing them changes the generated levels.
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[random.Below(static_cast<std::uint32_t>(i))]);
    }
}

// Full bottles of a random choice of colour codes, shuffled, then the empty bottles.
Board RandomStart(const LevelPlan& plan, SplitMix64& random) {
    // Shuffling all the codes and using the first plan.colours of them picks distinct colours.
    // Each chosen colour then gets exactly four balls, as CheckLevel demands.
    std::vector<int> palette(COLOUR_CODES);
    std::iota(palette.begin(), palette.end(), 1);
    Shuffle(palette, random);
    std::vector<int> balls;
    for (int c = 0; c < plan.colours; ++c) balls.insert(balls.end(), BOTTLE_CAPACITY, palette[c]);
    Shuffle(balls, random);

    std::vector<Bottle> bottles;
    for (std::size_t first = 0; first < balls.size(); first += BOTTLE_CAPACITY) {
        bottles.push_back(
            Bottle::FromBalls(std::span<const int>(balls).subspan(first, BOTTLE_CAPACITY)));
    }
    // The added bottles are default-constructed and therefore empty.
    bottles.resize(bottles.size() + plan.emptyBottles);
    return Board(std::move(bottles));
}

std::vector<std::uint16_t> CanonicalStart(const Board& board) {
    std::vector<std::uint16_t> codes;
    for (const Bottle& bottle : board.Bottles()) codes.push_back(bottle.Code());
    // Sorting makes two boards that differ just in bottle order compare equal, with empty bottles
    // (code 0) last. Boards that differ by a swap of colours still count as different.
    std::sort(codes.begin(), codes.end(), std::greater<>());
    return codes;
}

bool HasFinishedBottle(const Board& board) {
    return std::any_of(board.Bottles().begin(), board.Bottles().end(),
                       [](const Bottle& bottle) { return bottle.IsFinished(); });
}

}  // namespace

LevelGenerator::LevelGenerator(std::uint64_t seed, SolverLimits limits)
    : seed_(seed), limits_(limits) {}

std::vector<GeneratedLevel> LevelGenerator::Generate(int count) {
    std::vector<GeneratedLevel> levels;
    // Levels must be made in ascending order, because each random level avoids the starts stored
    // by those before it.
    for (int level = 1; level <= count; ++level) levels.push_back(Make(level));
    return levels;
}

Board LevelGenerator::TutorialBoard(int level) {
    const auto bottle = [](std::initializer_list<int> balls) {
        return Bottle::FromBalls(std::span<const int>(balls.begin(), balls.size()));
    };
    if (level == 1) return Board({bottle({1}), bottle({1, 1, 1})});
    // The 2 on top of the second bottle goes to the third, then the single 1 goes to the second,
    // which leaves both colours complete after two moves.
    if (level == 2) return Board({bottle({1}), bottle({1, 1, 1, 2}), bottle({2, 2, 2})});
    throw std::invalid_argument("only levels 1 and 2 are tutorial levels");
}

GeneratedLevel LevelGenerator::Make(int level) {
    if (level <= 2) {
        const Board board = TutorialBoard(level);
        // Recording the tutorial starts keeps them out of the later levels.
        seenStarts_.insert(CanonicalStart(board));
        return {level, board, Solve(board, limits_).moves};
    }
    const LevelPlan plan = PlanFor(level);
    SplitMix64 random(StreamSeed(seed_, level));
    for (int attempt = 0; attempt < ATTEMPTS_PER_LEVEL; ++attempt) {
        Board board = RandomStart(plan, random);
        // A bottle already sorted at the start is a free gift, and a repeated start is no new
        // level.
        if (HasFinishedBottle(board)) continue;
        std::vector<std::uint16_t> start = CanonicalStart(board);
        if (seenStarts_.contains(start)) continue;
        const SolveResult result = Solve(board, limits_);
        // The outcome is tested first, as moves is meaningful here just for a solved board. A
        // search stopped by the limits rejects the start, so changing limits_ can change which
        // levels come out.
        if (result.outcome != SolveOutcome::Solved || result.moves < plan.minMoves ||
            result.moves > plan.maxMoves) {
            continue;
        }
        // Stored on acceptance alone; a start rejected for its move count may still suit a later
        // level's plan.
        seenStarts_.insert(std::move(start));
        return {level, std::move(board), result.moves};
    }
    throw std::runtime_error("level " + std::to_string(level) + ": no start met its plan in " +
                             std::to_string(ATTEMPTS_PER_LEVEL) + " attempts");
}

}  // namespace LevelTools
