/*
 * Turns a bottle count into rows, row sizes and x offsets by plain arithmetic, with no state
 * between calls.
 */
#include "game/layout/BoardLayout.h"

namespace Game::BoardLayout {

int RowCount(int bottles) {
    const int perRow = bottles <= 10 ? 5 : 6;
    if (bottles <= perRow) return 1;
    return (bottles + perRow - 1) / perRow;
}

std::vector<int> RowSizes(int bottles) {
    const int rows = RowCount(bottles);
    std::vector<int> sizes(rows, 0);
    int remaining = bottles;
    for (int row = 0, rowsLeft = rows; row < rows && remaining > 0; ++row, --rowsLeft) {
        // Rounding up over the rows still left puts the larger ones first: 17 gives 6, 6, 5.
        sizes[row] = (remaining + rowsLeft - 1) / rowsLeft;
        remaining -= sizes[row];
    }
    return sizes;
}

float SlotX(int position, int count) { return (position - (count - 1) / 2.0f) * BOTTLE_SPACING; }

}  // namespace Game::BoardLayout
