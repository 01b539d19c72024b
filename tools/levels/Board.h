#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/rules/BottleRules.h"

namespace LevelTools {

inline constexpr int BOTTLE_CAPACITY = Game::Rules::BOTTLE_CAPACITY;
inline constexpr int COLOUR_CODES = 8;  // ball colour codes run from 1 to 8
// The board lays bottles out in at most three rows of six.
inline constexpr int MAX_BOARD_BOTTLES = 18;

// A bottle packed into 16 bits: one nibble per slot, the bottom slot in the lowest nibble, 0 for no
// ball. Balls always sit contiguously from the bottom, so the highest used nibble is the top ball;
// packing keeps the solver's states small and makes comparing bottles a single integer compare.
class Bottle {
public:
    constexpr Bottle() = default;
    constexpr explicit Bottle(std::uint16_t code) : code_(code) {}

    // Balls from the bottom up; throws std::invalid_argument for more than four balls or a colour
    // code outside 1..8.
    static Bottle FromBalls(std::span<const int> codes);

    std::uint16_t Code() const { return code_; }
    int Count() const { return (std::bit_width(code_) + 3) / 4; }
    bool IsEmpty() const { return code_ == 0; }
    // The colour code of the top ball, 0 for an empty bottle.
    int Top() const {
        const int count = Count();
        return count == 0 ? 0 : At(count - 1);
    }
    int At(int slot) const { return (code_ >> (4 * slot)) & 0xF; }

    // What the game's rules see of this bottle; they decide the three questions below. Inline,
    // since the solver asks them for every move it tries.
    Game::Rules::BottleShape Shape() const {
        const int count = Count();
        // The bottom colour repeated in every used nibble: a uniform bottle's code.
        const int uniform = ((code_ & 0xF) * 0x1111) & ((1 << (4 * count)) - 1);
        return {count, Top(), count > 0 && code_ == uniform};
    }
    bool IsFinished() const { return Game::Rules::IsFinished(Shape()); }
    bool CanGive() const { return Game::Rules::CanGive(Shape()); }
    bool Accepts(int colour) const { return Game::Rules::Accepts(Shape(), colour); }

    Bottle Pushed(int colour) const;
    Bottle Popped() const;

    bool operator==(const Bottle&) const = default;

private:
    std::uint16_t code_ = 0;
};

struct Move {
    int from = 0;  // positions in the board's bottle order, from 0
    int to = 0;
    bool operator==(const Move&) const = default;
};

// Bottles in the order the game numbers them: the filled ones of the level row first, then the
// empty ones.
class Board {
public:
    Board() = default;
    explicit Board(std::vector<Bottle> bottles);

    const std::vector<Bottle>& Bottles() const { return bottles_; }
    int Size() const { return static_cast<int>(bottles_.size()); }

    bool CanMove(Move move) const;
    // Applies a legal move; throws std::logic_error for an illegal one.
    void Apply(Move move);
    // The game's win rule.
    bool IsWon() const { return Game::Rules::IsWon(bottles_, &Bottle::Shape); }

    // Ball counts per colour code (index 0 unused).
    std::vector<int> ColourCounts() const;

    // One bottle per line, bottom ball first, for tool output: "1: [1,2,3,4]".
    std::string Describe() const;

private:
    std::vector<Bottle> bottles_;
};

}  // namespace LevelTools
