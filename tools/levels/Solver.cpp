#include "tools/levels/Solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>

namespace LevelTools {
namespace {

using Code = std::uint16_t;
using NodeId = std::uint32_t;

// Bottle order does not matter to the puzzle, so positions are kept with their bottles sorted from
// the largest code down: boards that differ only in order become one state, and the empty
// bottles (code 0) gather at the end.
void Canonicalise(Code* codes, int size) { std::sort(codes, codes + size, std::greater<>()); }

std::uint64_t HashOf(const Code* codes, int size) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (int i = 0; i < size; ++i) {
        hash ^= codes[i];
        hash *= 0x100000001B3ull;
    }
    hash ^= hash >> 32;
    hash *= 0xD6E8FEB86659FD93ull;
    return hash ^ (hash >> 32);
}

bool IsWon(const Code* codes, int size) {
    return Game::Rules::IsWon(std::span(codes, size),
                              [](Code code) { return Bottle(code).Shape(); });
}

// An admissible and consistent estimate of the moves still needed. A ball resting above a ball of
// another colour must move at least once, since the one below has to leave or be covered by its
// own colour. Of the uniform runs at bottle bottoms, a colour with 4k balls can leave at most k in
// place (only k bottles can end up holding it); every ball of its other runs must move.
class LowerBound {
public:
    explicit LowerBound(const std::vector<int>& colourCounts) {
        for (int colour = 1; colour <= COLOUR_CODES; ++colour)
            runsKept_[colour] = colourCounts[colour] / BOTTLE_CAPACITY;
    }

    int operator()(const Code* codes, int size) const {
        int bound = 0;
        std::array<std::array<int, MAX_BOARD_BOTTLES>, COLOUR_CODES + 1> runs;
        std::array<int, COLOUR_CODES + 1> runCount{};
        for (int i = 0; i < size; ++i) {
            const Bottle bottle(codes[i]);
            const int count = bottle.Count();
            if (count == 0) continue;
            const int bottom = bottle.At(0);
            int run = 1;
            while (run < count && bottle.At(run) == bottom) ++run;
            bound += count - run;
            runs[bottom][runCount[bottom]++] = run;
        }
        for (int colour = 1; colour <= COLOUR_CODES; ++colour) {
            const int kept = runsKept_[colour];
            const int count = runCount[colour];
            if (count <= kept) continue;
            auto& colourRuns = runs[colour];
            std::sort(colourRuns.begin(), colourRuns.begin() + count, std::greater<>());
            for (int r = kept; r < count; ++r) bound += colourRuns[r];
        }
        return bound;
    }

private:
    std::array<int, COLOUR_CODES + 1> runsKept_{};
};

// A* over canonical positions. Nodes live in flat arrays (one row of bottle codes per node) with
// an open-addressing index, because the search visits millions of small states and node-based
// containers would spend most of the time allocating.
class Search {
public:
    Search(const Board& board, SolverLimits limits)
        : size_(board.Size()), limits_(limits), bound_(board.ColourCounts()) {}

    SolveResult Run(const Board& board) {
        std::array<Code, MAX_BOARD_BOTTLES> root{};
        for (int i = 0; i < size_; ++i) root[i] = board.Bottles()[i].Code();
        Canonicalise(root.data(), size_);
        const NodeId start = Insert(root.data(), HashOf(root.data(), size_), 0, 0);
        Push(start, 0, bound_(root.data(), size_));

        std::array<Code, MAX_BOARD_BOTTLES> child{};
        NodeId node = 0;
        std::uint32_t g = 0;
        while (PopBest(node, g)) {
            if (IsWon(StateOf(node), size_)) return Solved(board, node);
            // Copy: expanding may grow the node arrays and move the state.
            std::array<Code, MAX_BOARD_BOTTLES> state{};
            std::copy_n(StateOf(node), size_, state.begin());
            for (int from = 0; from < size_; ++from) {
                const Bottle source(state[from]);
                if (!source.CanGive() || (from > 0 && state[from] == state[from - 1])) continue;
                const int colour = source.Top();
                for (int to = 0; to < size_; ++to) {
                    const Bottle target(state[to]);
                    if (to == from || !target.Accepts(colour)) continue;
                    // Equal bottles give equal results; only the first of a run of equals is tried.
                    if (to > 0 && state[to] == state[to - 1] && to - 1 != from) continue;
                    if (target.IsEmpty() && source.Count() == 1)
                        continue;  // the same position again
                    child = state;
                    child[from] = source.Popped().Code();
                    child[to] = target.Pushed(colour).Code();
                    Canonicalise(child.data(), size_);
                    if (!Reach(child.data(), node, g + 1)) return GaveUp();
                }
            }
        }
        SolveResult result;
        result.outcome = SolveOutcome::Unsolvable;
        result.statesSeen = NodeCount();
        return result;
    }

private:
    struct OpenEntry {
        NodeId node;
        std::uint32_t g;
    };

    const Code* StateOf(NodeId node) const {
        return states_.data() + static_cast<std::size_t>(node) * size_;
    }
    std::size_t NodeCount() const { return depth_.size(); }

    // Records that the position can be reached in g moves from parent; false once the state limit
    // would be passed.
    bool Reach(const Code* codes, NodeId parent, std::uint32_t g) {
        const std::uint64_t hash = HashOf(codes, size_);
        const auto [slot, found] = Find(codes, hash);
        if (found) {
            const NodeId node = slots_[slot] - 1;
            if (g >= depth_[node]) return true;
            // A shorter way to a position seen before: record it and look onward from there again.
            depth_[node] = g;
            parent_[node] = parent;
            closed_[node] = 0;
            Push(node, g, g + bound_(codes, size_));
            return true;
        }
        if (NodeCount() >= limits_.maxStates) return false;
        const NodeId node = Insert(codes, hash, parent, g);
        Push(node, g, g + bound_(codes, size_));
        return true;
    }

    std::pair<std::size_t, bool> Find(const Code* codes, std::uint64_t hash) const {
        if (slots_.empty()) return {0, false};
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const NodeId entry = slots_[slot];
            if (entry == 0) return {slot, false};
            const NodeId node = entry - 1;
            if (hashes_[node] == hash && std::equal(codes, codes + size_, StateOf(node)))
                return {slot, true};
        }
    }

    NodeId Insert(const Code* codes, std::uint64_t hash, NodeId parent, std::uint32_t g) {
        if ((NodeCount() + 1) * 2 > slots_.size())
            Rehash(std::max<std::size_t>(1024, slots_.size() * 2));
        const NodeId node = static_cast<NodeId>(NodeCount());
        states_.insert(states_.end(), codes, codes + size_);
        hashes_.push_back(hash);
        parent_.push_back(parent);
        depth_.push_back(g);
        closed_.push_back(0);
        slots_[Find(codes, hash).first] = node + 1;
        return node;
    }

    void Rehash(std::size_t slotCount) {
        slots_.assign(slotCount, 0);
        const std::size_t mask = slotCount - 1;
        for (NodeId node = 0; node < NodeCount(); ++node) {
            std::size_t slot = hashes_[node] & mask;
            while (slots_[slot] != 0) slot = (slot + 1) & mask;
            slots_[slot] = node + 1;
        }
    }

    // Buckets by estimated total length; within a bucket the newest entry comes first, which dives
    // towards a solution instead of widening every level of equal estimate.
    void Push(NodeId node, std::uint32_t g, std::uint32_t f) {
        if (f >= open_.size()) open_.resize(f + 1);
        open_[f].push_back({node, g});
        cursor_ = std::min<std::size_t>(cursor_, f);
    }

    bool PopBest(NodeId& node, std::uint32_t& g) {
        while (cursor_ < open_.size()) {
            auto& bucket = open_[cursor_];
            if (bucket.empty()) {
                ++cursor_;
                continue;
            }
            const OpenEntry entry = bucket.back();
            bucket.pop_back();
            if (closed_[entry.node] || entry.g != depth_[entry.node]) continue;  // superseded
            closed_[entry.node] = 1;
            node = entry.node;
            g = entry.g;
            return true;
        }
        return false;
    }

    SolveResult Solved(const Board& board, NodeId goal) {
        std::vector<NodeId> chain;
        for (NodeId node = goal; node != 0; node = parent_[node]) chain.push_back(node);
        std::reverse(chain.begin(), chain.end());

        // The search forgot bottle order; replaying on the real board recovers which bottles moved.
        SolveResult result;
        result.outcome = SolveOutcome::Solved;
        result.moves = static_cast<int>(chain.size());
        result.statesSeen = NodeCount();
        Board replay = board;
        for (NodeId next : chain) {
            const Move move = MoveReaching(replay, StateOf(next));
            replay.Apply(move);
            result.solution.push_back(move);
        }
        return result;
    }

    Move MoveReaching(const Board& board, const Code* target) const {
        std::array<Code, MAX_BOARD_BOTTLES> codes{};
        for (int from = 0; from < size_; ++from) {
            for (int to = 0; to < size_; ++to) {
                if (!board.CanMove({from, to})) continue;
                Board next = board;
                next.Apply({from, to});
                for (int i = 0; i < size_; ++i) codes[i] = next.Bottles()[i].Code();
                Canonicalise(codes.data(), size_);
                if (std::equal(codes.begin(), codes.begin() + size_, target)) return {from, to};
            }
        }
        throw std::logic_error("solver path does not follow from the board");
    }

    SolveResult GaveUp() const {
        SolveResult result;
        result.outcome = SolveOutcome::GaveUp;
        result.statesSeen = NodeCount();
        return result;
    }

    const int size_;
    const SolverLimits limits_;
    const LowerBound bound_;
    std::vector<Code> states_;
    std::vector<std::uint64_t> hashes_;
    std::vector<NodeId> parent_;
    std::vector<std::uint32_t> depth_;
    std::vector<std::uint8_t> closed_;
    std::vector<NodeId> slots_;
    std::vector<std::vector<OpenEntry>> open_;
    std::size_t cursor_ = 0;
};

bool EveryColourFillsBottles(const Board& board) {
    const std::vector<int> counts = board.ColourCounts();
    return std::all_of(counts.begin(), counts.end(),
                       [](int count) { return count % BOTTLE_CAPACITY == 0; });
}

}  // namespace

SolveResult Solve(const Board& board, SolverLimits limits) {
    if (board.Size() > MAX_BOARD_BOTTLES) {
        throw std::invalid_argument("a board holds at most 18 bottles, not " +
                                    std::to_string(board.Size()));
    }
    // Only bottles of four alike count as finished, so a colour whose count is not a multiple of
    // four can never be put away.
    if (!EveryColourFillsBottles(board)) {
        SolveResult result;
        result.outcome = SolveOutcome::Unsolvable;
        return result;
    }
    return Search(board, limits).Run(board);
}

const char* ToString(SolveOutcome outcome) {
    switch (outcome) {
        case SolveOutcome::Solved:
            return "solved";
        case SolveOutcome::Unsolvable:
            return "unsolvable";
        case SolveOutcome::GaveUp:
            return "gave up";
    }
    return "unknown";
}

}  // namespace LevelTools
