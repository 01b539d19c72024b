#pragma once
// How bottles are spread over the board's rows: at most five a row up to ten bottles, six beyond,
// in as few rows as that allows, the larger rows first. A board holds at most three rows of six.
#include <vector>

namespace Game::BoardLayout {

inline constexpr int MAX_ROWS = 3;
inline constexpr int MAX_BOTTLES = 18;
// Between the centres of neighbouring bottles in a row, in the row's units. The bottle skins are
// 132 units wide; the level screen scales the board to its number of rows.
inline constexpr float BOTTLE_SPACING = 140;

// Rows for `bottles` bottles: 1-5 one row, 6-12 two, 13-18 three (19 and more: more than the
// board has).
int RowCount(int bottles);

// Bottles per row, larger rows first: 7 gives {4, 3}, 13 gives {5, 4, 4}.
std::vector<int> RowSizes(int bottles);

// The local x of the bottle at `position` (from 0) in a row of `count`, centred on the row.
float SlotX(int position, int count);

}  // namespace Game::BoardLayout
