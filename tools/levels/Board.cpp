/*
 * Builds bottles, moves balls between them and reports on a whole board. Pushed and Popped leave
 * their bottle alone and return a new packed value, which FromBalls and Apply assign back. Apply
 * relies on CanMove for both the range checks and the game's rules, so a rejected move leaves the
 * board unchanged.
 */
#include "tools/levels/Board.h"

#include <stdexcept>

namespace LevelTools {

Bottle Bottle::FromBalls(std::span<const int> codes) {
    if (codes.size() > BOTTLE_CAPACITY) {
        throw std::invalid_argument("a bottle holds at most four balls, not " +
                                    std::to_string(codes.size()));
    }
    Bottle bottle;
    for (int code : codes) {
        // Zero must not get in here: a zero nibble means no ball, so Count would miss it.
        if (code < 1 || code > COLOUR_CODES) {
            throw std::invalid_argument("colour code " + std::to_string(code) + " is outside 1..8");
        }
        bottle = bottle.Pushed(code);
    }
    return bottle;
}

Bottle Bottle::Pushed(int colour) const {
    // Puts the colour in the first free nibble: 0x0021 has Count 2, so pushing 3 ors in 3 << 8 and
    // gives 0x0321. The caller must ensure a free slot, since with four balls the shifted colour
    // falls outside the 16 bits and is lost.
    return Bottle(static_cast<std::uint16_t>(code_ | (colour << (4 * Count()))));
}

Bottle Bottle::Popped() const {
    const int count = Count();
    if (count == 0) return *this;
    // Clears the highest used nibble: 0x0321 has Count 3, so the mask 0xF << 8 leaves 0x0021.
    return Bottle(static_cast<std::uint16_t>(code_ & ~(0xF << (4 * (count - 1)))));
}

Board::Board(std::vector<Bottle> bottles) : bottles_(std::move(bottles)) {}

bool Board::CanMove(Move move) const {
    // The range tests must come before the bottles are indexed below.
    if (move.from == move.to || move.from < 0 || move.to < 0 || move.from >= Size() ||
        move.to >= Size()) {
        return false;
    }
    const Bottle& from = bottles_[move.from];
    return from.CanGive() && bottles_[move.to].Accepts(from.Top());
}

void Board::Apply(Move move) {
    if (!CanMove(move)) {
        throw std::logic_error("illegal move from bottle " + std::to_string(move.from + 1) +
                               " to bottle " + std::to_string(move.to + 1));
    }
    // The colour has to be read before Popped replaces the source bottle.
    const int colour = bottles_[move.from].Top();
    bottles_[move.from] = bottles_[move.from].Popped();
    bottles_[move.to] = bottles_[move.to].Pushed(colour);
}

std::vector<int> Board::ColourCounts() const {
    // One extra entry lets colour codes 1 to 8 serve directly as indexes.
    std::vector<int> counts(COLOUR_CODES + 1, 0);
    for (const Bottle& bottle : bottles_) {
        for (int slot = 0; slot < bottle.Count(); ++slot) ++counts[bottle.At(slot)];
    }
    return counts;
}

std::string Board::Describe() const {
    std::string text;
    for (int i = 0; i < Size(); ++i) {
        text += std::to_string(i + 1) + ": [";
        for (int slot = 0; slot < bottles_[i].Count(); ++slot) {
            if (slot > 0) text += ',';
            text += std::to_string(bottles_[i].At(slot));
        }
        text += "]\n";
    }
    return text;
}

}  // namespace LevelTools
