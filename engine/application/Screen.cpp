/*
 * Keeps the window size and insets in one state for the whole process and works out the safe area
 * from them on each call, so no stored rectangle can go stale. The setters check their values
 * before writing, so a refused call changes nothing.
 */
#include "engine/application/Screen.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    SafeAreaInsets insets;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

// One axis of the safe area: where it starts and how long it is.
std::pair<int, int> SafeSpan(int length, int nearInset, int farInset) {
    // Length 100 with insets 80 and 50 starts at 80, and 100 - 80 - 50 = -30 becomes length 0.
    int start = std::min(nearInset, length);
    return {start, std::max(0, length - start - farInset)};
}

}  // namespace

int Screen::Width() { return State().width; }

int Screen::Height() { return State().height; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("screen size must be above 0");
    State().width = width;
    State().height = height;
}

SafeAreaInsets Screen::Insets() { return State().insets; }

void Screen::SetSafeAreaInsets(SafeAreaInsets insets) {
    if (std::min({insets.left, insets.right, insets.top, insets.bottom}) < 0)
        throw std::invalid_argument("safe area insets cannot be negative");
    State().insets = insets;
}

ScreenRect Screen::SafeArea() {
    const ScreenState& state = State();
    auto [x, width] = SafeSpan(state.width, state.insets.left, state.insets.right);
    // y counts from the bottom edge, so the bottom inset is the near one.
    auto [y, height] = SafeSpan(state.height, state.insets.bottom, state.insets.top);
    return {x, y, width, height};
}

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Engine
